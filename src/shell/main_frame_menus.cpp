/*
 * Keeps the menus in step with the state of the editor. When a popup opens, its variable items are
 * brought up to date first, then the key texts, then the enabled state of each item, which comes
 * from one availability rule per command. The window list is a popup of its own, whose choice goes
 * through the ordinary command handler.
 */
#include "commands/macros/keyboard_macro.h"
#include "foundation/beep.h"
#include "platform/system/paths.h"
#include "resources/menus.h"
#include "shell/main_frame.h"
#include "view/document_window.h"

namespace kelm {

void MainFrame::onInitMenuPopup(int position) {
    Menu& menu = menuBar()[position];
    // The position in the menu bar is cast straight to Popup, so the enumerators must keep the
    // order of the menus.
    switch (static_cast<Popup>(position)) {
        case Popup::File: history_.rebuildMenu(menu); break;
        case Popup::View:
            // Both toggles must be present in the View menu, because the pointers from find are
            // used directly.
            menu.find(Command::ToolBarViewToggle)->checked = configuration_.toolBar;
            menu.find(Command::StatusBarViewToggle)->checked = configuration_.statusBar;
            break;
        case Popup::Macros: macroMenu_.rebuildMenu(menu); break;
        case Popup::Tools: tools_.rebuildMenu(menu); break;
        case Popup::Project:
            menu.find(Command::ProjectClose)->keyText =
                project_.isLoaded()
                    ? "'" + literalLabel(fileNameOf(project_.currentProject())) + "'"
                    : "";
            break;
        default: break;
    }
    processor_.keymap().updateMenuKeyTexts(menu, prefixKeys_);
    // Runs after the rebuilds above, so that items just put into the menu get their enabled state
    // too.
    for (MenuItem& item : menu.items) {
        item.enabled = isAvailable(item.command);
    }
}

// Decides from the active child window and the state of the builders, clipboard and recorder. A
// command without a rule here counts as available, so a new one that needs a document must be
// listed.
bool MainFrame::isAvailable(Command command) {
    using enum Command;
    const WindowKind kind = windowKind(activeChild());
    const bool hasChild = kind != WindowKind::None;
    const DocumentWindow* window = asDocumentWindow(activeChild());
    const bool inDocument = window != nullptr;

    // The range tests rely on the order of the Command values: a command inserted between the two
    // ends takes on the rule of that range.
    if (isBetween(command, WindowTile, WindowPrevious)) return hasChild;
    if (isBetween(command, MacroExecute1, MacroExecute15)) return inDocument;
    switch (command) {
        case FileClose:
        case MarkCopyEx: return hasChild;

        case FileSave:
        case FileSaveAs:
        case FileSaveAll:
        case FilePrint:
        case Undo:
        case Redo:
        case MarkCutEx:
        case MarkSelectAll:
        case SearchWordCurrent:
        case ReplaceWordCurrent:
        case SearchNext:
        case SearchPrevious:
        case BraceMatch:
        case LineGoto:
        case BookMarkGoto:
        case MacroLoad:
        case MacroRecordToggle:
        case HelpQuickHelp: return inDocument;

        case MarkPasteEx: return inDocument && clipboard_.hasText();
        case MarkDelete: return inDocument && window->document().hasMark();

        case MacroSave:
        case MacroPlay:
        case MacroRepeat: return inDocument && processor_.recorder().hasSteps();

        case ProjectOutputView: return project_.isLoaded() && kind != WindowKind::ProjectOutput;
        // Needs no open child: with none, the kind is None, which differs from StandardOutput, so
        // the command is offered.
        case StandardOutputView: return kind != WindowKind::StandardOutput;
        case CompilerOutputView: return hasChild && kind != WindowKind::CompilerOutput;

        case CompilerOutputNext:
        case CompilerOutputPrevious: return inDocument || kind == WindowKind::CompilerOutput;

        case ProjectMake:
        case ProjectClose: return project_.isLoaded() && !project_.isBusy();

        case CompilerCompile: return inDocument && !compiler_.isBusy();
        default: return true;
    }
}

void MainFrame::showWindowList() {
    const Menu list{{}, childMenuItems()};
    if (list.items.empty()) return beep(Beep::Information);

    const Rect frame = screenRect();
    // A quarter across and a third down the frame: one at 0,0 that is 1200 wide and 900 high puts
    // the list at 300,300.
    const Point position{frame.left + frame.width() / 4, frame.top + frame.height() / 3};
    if (const std::optional<Command> choice = trackMenu(list, position)) onCommand(*choice);
}

void MainFrame::setInsertMode(bool insertMode) {
    // The mode is a single setting for all documents, so it is stored first and then every
    // document pane makes its caret anew.
    configuration_.insertMode = insertMode;
    statusBar_.showInsertMode(insertMode);
    forEachDocument([](DocumentWindow& window) { window.pane().createCaret(); });
}

}  // namespace kelm
