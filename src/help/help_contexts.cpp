/*
 * Maps dialogs and menu commands to the names of help topics. Both lookups share one table of
 * dialogs, which a dialog searches by its number and a command by its menu item. A command that
 * opens no listed dialog falls back to the menu that holds it, then to the menu of the edit pane,
 * and at last to the contents. Nothing is stored between calls, as the menus are asked for anew.
 */
#include "help/help_contexts.h"

#include <algorithm>
#include <optional>

#include "resources/menus.h"

namespace kelm {
namespace {

// Without a `menuItem` the row is found by its dialog number alone, since an empty optional equals
// no command.
struct DialogTopic {
    DialogNumber dialog;
    std::string_view context;
    std::optional<Command> menuItem;
};

// Both lookups take the first row that matches. A dialog that two commands open has a row for
// each, as `QuickHelp` does, and such rows must agree on the context, because a search by dialog
// sees only the first.
constexpr DialogTopic dialogTopics[] = {
    {DialogNumber::Open, "open", Command::FileOpen},
    {DialogNumber::SaveAs, "save-as", Command::FileSaveAs},
    {DialogNumber::PrintSetup, "print-setup", Command::FilePrintSetup},
    {DialogNumber::Print, "print", Command::FilePrint},
    {DialogNumber::Find, "find", Command::SearchWordCurrent},
    {DialogNumber::Replace, "replace", Command::ReplaceWordCurrent},
    {DialogNumber::GotoLine, "goto-line", Command::LineGoto},
    {DialogNumber::GotoBookmark, "goto-bookmark", Command::BookMarkGoto},
    {DialogNumber::ToolOptions, "tool-options", Command::OptionsTools},
    {DialogNumber::MacroOptions, "macro-options", Command::OptionsMacros},
    {DialogNumber::ProjectOptions, "project-options", Command::ProjectSetup},
    {DialogNumber::CompilerOptions, "compiler-options", Command::CompilerSetup},
    {DialogNumber::Font, "font", Command::OptionsFont},
    {DialogNumber::ColorOptions, "color-options", Command::OptionsColors},
    {DialogNumber::EditorOptions, "editor-options", Command::OptionsEditor},
    {DialogNumber::FilterOptions, "filter-options", Command::OptionsFilters},
    {DialogNumber::KeyboardOptions, "keyboard-options", Command::OptionsKeyboard},
    {DialogNumber::NewKeymap, "key-bindings"},
    {DialogNumber::EditKeymap, "key-bindings"},
    {DialogNumber::TemplateOptions, "template-options", Command::OptionsElectric},
    {DialogNumber::ExtensionOptions, "extension-options", Command::OptionsExtension},
    {DialogNumber::NewExtension, "extension"},
    {DialogNumber::EditExtension, "extension"},
    {DialogNumber::LoadMacro, "load-macro", Command::MacroLoad},
    {DialogNumber::SaveMacro, "save-macro", Command::MacroSave},
    {DialogNumber::RepeatedPlayback, "repeated-playback", Command::MacroRepeat},
    {DialogNumber::DosCommandLine, "dos-command-line", Command::ToolsCommand},
    {DialogNumber::ProgramArguments, "program-arguments"},
    {DialogNumber::OpenProject, "open-project", Command::ProjectOpen},
    {DialogNumber::QuickConfiguration, "quick-configuration", Command::HelpQuickSetup},
    {DialogNumber::QuickHelp, "quick-help", Command::HelpQuickHelp},
    {DialogNumber::QuickHelp, "quick-help", Command::HelpQuickSearch},
};

/// In the order of `Popup`.
constexpr std::string_view popupContexts[] = {
    "file-menu",  "edit-menu",    "view-menu",     "options-menu", "macros-menu",
    "tools-menu", "project-menu", "compiler-menu", "window-menu",  "help-menu",
};
constexpr std::string_view editPaneMenuContext = "document-menu";

// Compares only the entries of `items` itself.
bool holds(const Menu& menu, Command command) {
    return std::ranges::count(menu.items, command, &MenuItem::command) > 0;
}

// The numbered ranges are tested first and need no entry in the menu bar to be found.
// `FileReload3`, for example, gives the File menu even if no item of the bar carries it.
std::optional<Popup> popupHolding(Command command) {
    using enum Command;
    if (isBetween(command, FileReload1, FileReload9)) return Popup::File;
    if (isBetween(command, MacroExecute1, MacroExecute15)) return Popup::Macros;
    if (isBetween(command, ToolsExecute1, ToolsExecute15)) return Popup::Tools;
    if (isBetween(command, FirstChildWindow, Unbound + -1)) return Popup::Window;

    const MenuBar menuBar = mainMenuBar();
    for (int position = 0; position < std::ssize(menuBar); ++position) {
        // The position in the bar becomes the enumerator, so the bar, `Popup` and `popupContexts`
        // must keep the same order. A menu inserted in only one of them shifts the topics of those
        // after it.
        if (holds(menuBar[position], command)) return static_cast<Popup>(position);
    }
    return std::nullopt;
}

}  // namespace

std::string_view helpContextOf(DialogNumber dialog) {
    const auto topic = std::ranges::find(dialogTopics, dialog, &DialogTopic::dialog);
    return topic == std::end(dialogTopics) ? contentsContext : topic->context;
}

std::string_view helpContextOf(Command command) {
    for (const DialogTopic& topic : dialogTopics) {
        // The dialog's topic goes before that of the menu, being the more exact. `FileOpen` thus
        // gives "open" and not "file-menu".
        if (topic.menuItem == command) return topic.context;
    }
    if (const auto popup = popupHolding(command)) return popupContexts[static_cast<int>(*popup)];
    return holds(editPaneMenu(), command) ? editPaneMenuContext : contentsContext;
}

}  // namespace kelm
