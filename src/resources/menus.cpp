#include "resources/menus.h"

#include <algorithm>
#include <span>

namespace kelm {
namespace {

using enum Command;

struct Item {
    Command command{};
    std::string_view label;
    std::string_view helpText;
};

constexpr Item separator;

constexpr Item fileItems[] = {
    {FileNew, "&New", "Create a new document"},
    {FileOpen, "&Open...", "Open an existing document"},
    {FileClose, "&Close", "Close the current document"},
    {FileSave, "&Save", "Save the current document"},
    {FileSaveAs, "Save &As...", "Save the current document under another name"},
    {FileSaveAll, "Save A&ll", "Save all the current documents"},
    separator,
    {FilePrint, "&Print...", "Print the current document"},
    {FilePrintSetup, "P&rint Setup...", "Choose the paper and the margins for the next print"},
    separator,
    {FileExit, "E&xit", "Close all the documents and leave the editor"},
};

constexpr Item editItems[] = {
    {Undo, "&Undo", "Take back the last action"},
    {Redo, "&Redo", "Do the last undone action again"},
    separator,
    {MarkCutEx, "Cu&t", "Cut the current line or the marked area to clipboard"},
    {MarkCopyEx, "&Copy", "Copy the current line or the marked area to clipboard"},
    {MarkPasteEx, "&Paste", "Paste the text contents of the clipboard into the document"},
    {MarkDelete, "C&lear", "Delete the marked area"},
    {MarkSelectAll, "Select &All", "Mark the whole document"},
    separator,
    {SearchWordCurrent, "&Find...", "Find a particular text pattern"},
    {ReplaceWordCurrent, "R&eplace...", "Find and replace a particular text pattern"},
    {SearchNext, "Find &Next", "Repeat the last search towards the end of the document"},
    {SearchPrevious, "Find Pre&vious", "Repeat the last search towards the start of the document"},
    {BraceMatch, "Find &Matching Brace", "Go to the partner of the brace at the cursor"},
    separator,
    {LineGoto, "&Goto Line...", "Go to a line by its number"},
    {BookMarkGoto, "Goto &Bookmark...", "Go to one of the document's ten bookmarks"},
};

constexpr Item viewItems[] = {
    {ToolBarViewToggle, "&Toolbar", "Show or hide the toolbar"},
    {StatusBarViewToggle, "Status &Bar", "Show or hide the status bar"},
    separator,
    {ProjectOutputView, "&Project Output", "Display the project output message window"},
    {StandardOutputView, "&Standard Output", "Display the output of the last tool or command"},
    {CompilerOutputView, "&Compiler Output", "Display the compiler output message window"},
    separator,
    {CompilerOutputNext, "&Next Error", "Display the next compiler error or warning message"},
    {CompilerOutputPrevious, "Pre&vious Error",
     "Display the previous compiler error or warning message"},
};

constexpr Item optionsItems[] = {
    {OptionsEditor, "&Editor...", "Set how the editor types, reads, writes and starts"},
    {OptionsColors, "&Colors...", "Choose the syntax colors"},
    {OptionsFont, "&Font...", "Choose the font of the documents"},
    {OptionsFilters, "F&ilters...", "Set the file types that the file dialogs offer"},
    {OptionsKeyboard, "&Keyboard...", "Create, edit and apply keymaps"},
    {OptionsExtension, "E&xtensions...", "Set the keywords and comments of each file extension"},
    {OptionsElectric, "Tem&plates...", "Set the abbreviations that expand as you type"},
    {OptionsMacros, "&Macros...", "Put macro files on the Macros menu"},
    {OptionsTools, "&Tools...", "Put programs on the Tools menu"},
};

constexpr Item macrosItems[] = {
    {MacroLoad, "&Load...", "Load a keyboard macro from a file"},
    {MacroSave, "&Save...", "Save the recorded macro to a file"},
    separator,
    {MacroRecordToggle, "&Record", "Start or stop recording a keyboard macro"},
    {MacroPlay, "&Playback", "Play the recorded macro"},
    {MacroRepeat, "R&epeated Playback...", "Play the recorded macro several times"},
};

constexpr Item toolsItems[] = {
    {ToolsCommand, "DOS &Command Line...", "Run a command and show its output"},
    {ToolsShell, "DOS &Shell", "Open a command shell"},
};

constexpr Item projectItems[] = {
    {ProjectOpen, "&Open...", "Choose the project file"},
    {ProjectClose, "&Close", "Close the current project"},
    separator,
    {ProjectMake, "&Make", "Make the current project file"},
    {ProjectSetup, "O&ptions...", "Set the command that makes the project"},
};

constexpr Item compilerItems[] = {
    {CompilerCompile, "&Compile", "Compile the current document"},
    {CompilerSetup, "&Options...", "Set the command that compiles each file extension"},
};

constexpr Item windowItems[] = {
    {WindowCascade, "&Cascade", "Arrange the windows so that they overlap"},
    {WindowTile, "&Tile", "Arrange the windows so that all of them show"},
    {WindowTileVertical, "Tile &Vertical", "Arrange the windows side by side"},
    {WindowTileHorizontal, "Tile &Horizontal", "Arrange the windows one above the other"},
    {WindowArrange, "Arrange &Icons", "Line up the minimized windows"},
    separator,
    {WindowCloseAll, "Close &All", "Close all the documents"},
    separator,
    {WindowNext, "&Next Window", "Activate the next window"},
    {WindowPrevious, "&Previous Window", "Activate the previous window"},
};

constexpr Item helpItems[] = {
    {HelpIndex, "Help &Index", "Bring up the contents of the manual"},
    {HelpKeys, "Help on &Keys", "Bring up the help on the keys used by this program"},
    {HelpUsing, "&Using Help", "Explain how to use the help"},
    separator,
    {HelpQuickHelp, "Quick &Help", "Provide Quick Help on the current word or highlighted word"},
    {HelpQuickSearch, "Quick &Search...", "Look a keyword up in the installed help files"},
    {HelpQuickSetup, "Quick &Configuration...", "Install and remove help files for Quick Help"},
    separator,
    {HelpAbout, "&About...", "Show the name and version of this program"},
};

constexpr Item editPaneItems[] = {
    {MarkCaseUpper, "&Upper case", "Change the marked text to upper case"},
    {MarkCaseLower, "&Lower case", "Change the marked text to lower case"},
    {MarkCaseTranspose, "&Toggle case", "Swap upper and lower case in the marked text"},
    separator,
    {FileOpenInLine, "&Open include", "Open the file named in the current line"},
};

struct PopupLayout {
    std::string_view title;
    std::span<const Item> items;
};

constexpr PopupLayout popups[] = {
    {"&File", fileItems},       {"&Edit", editItems},         {"&View", viewItems},
    {"&Options", optionsItems}, {"&Macros", macrosItems},     {"&Tools", toolsItems},
    {"&Project", projectItems}, {"&Compiler", compilerItems}, {"&Window", windowItems},
    {"&Help", helpItems},
};

/// The items that are added while the program runs.
struct Family {
    Command first;
    Command last;
    std::string_view helpText;
};

constexpr Family families[] = {
    {FileReload1, FileReload9, "Open this document again"},
    {MacroExecute1, MacroExecute15, "Play this macro"},
    {ToolsExecute1, ToolsExecute15, "Run this tool"},
    {FirstChildWindow, Unbound + -1, "Activate this window"},
};

Menu menuOf(const PopupLayout& layout) {
    Menu menu{std::string(layout.title)};
    for (const Item& item : layout.items) {
        menu.items.push_back({item.command, std::string(item.label)});
    }
    return menu;
}

const Item* findItem(std::span<const Item> items, Command command) {
    const auto item = std::ranges::find(items, command, &Item::command);
    return item == items.end() ? nullptr : &*item;
}

}  // namespace

MenuBar mainMenuBar() {
    MenuBar menuBar;
    std::ranges::transform(popups, std::back_inserter(menuBar), menuOf);
    return menuBar;
}

Menu editPaneMenu() {
    return menuOf({{}, editPaneItems});
}

std::string_view helpTextOf(Command command) {
    for (const PopupLayout& popup : popups) {
        if (const Item* item = findItem(popup.items, command)) return item->helpText;
    }
    if (const Item* item = findItem(editPaneItems, command)) return item->helpText;
    for (const Family& family : families) {
        if (isBetween(command, family.first, family.last)) return family.helpText;
    }
    return {};
}

}  // namespace kelm
