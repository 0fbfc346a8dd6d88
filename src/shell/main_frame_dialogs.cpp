/*
 * Opens the dialogs and carries their results to the objects concerned. Find, Replace and the two
 * Goto dialogs are modeless and stay in a member of the frame, while the others that are built
 * here run to their end within the call. After a modal dialog, the documents are brought in line
 * with the changed settings through forEachDocument().
 */
#include "commands/keymap/keyboard_options_dialog.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/editor_options_dialog.h"
#include "shell/dialogs/filter_options_dialog.h"
#include "shell/dialogs/find_dialog.h"
#include "shell/dialogs/number_dialogs.h"
#include "shell/dialogs/replace_text_dialog.h"
#include "shell/main_frame.h"
#include "syntax/color_options_dialog.h"
#include "syntax/extension_options_dialog.h"
#include "ui/dialogs/font_dialog.h"
#include "view/document_window.h"

namespace kelm {

// Also called by initialisers of members such as printer_ and tools_, while the frame is still
// being built. It may therefore use only members declared before those, as configuration_ and
// statusBar_ are.
DialogContext MainFrame::dialogContext() {
    return {*this, configuration_, statusBar_, std::bind_front(&MainFrame::onDialogHelp, this)};
}

template <typename Kind, typename... Arguments>
void MainFrame::showModeless(std::unique_ptr<DialogBase>& dialog, Arguments&&... arguments) {
    // The old one goes first: it leaves its position and its history to the new one.
    dialog.reset();
    // The context goes first and the pane lookup last, so a Kind used here needs a constructor of
    // that shape. The lookup runs anew at each call and so follows the user from one document to
    // another.
    dialog = std::make_unique<Kind>(dialogContext(), std::forward<Arguments>(arguments)...,
                                    [this] { return processor_.activePane(); });
    dialog->show();
}

void MainFrame::showFindDialog() {
    showModeless<FindDialog>(findDialog_, searchEngine_);
}

void MainFrame::showReplaceDialog() {
    showModeless<ReplaceTextDialog>(replaceDialog_, searchEngine_);
}

void MainFrame::showGotoLineDialog() {
    showModeless<GotoLineDialog>(gotoLineDialog_);
}

void MainFrame::showGotoBookmarkDialog() {
    showModeless<GotoBookmarkDialog>(gotoBookmarkDialog_);
}

std::optional<int> MainFrame::askRepeatCount() {
    RepeatedPlaybackDialog dialog(dialogContext(), repeatCount_);
    if (!dialog.run()) return std::nullopt;
    // Kept only on acceptance, and offered again next time; a cancelled dialog leaves the earlier
    // count.
    repeatCount_ = dialog.number();
    return repeatCount_;
}

void MainFrame::chooseEditorFont() {
    if (!FontDialog(dialogContext()).run()) return;
    // Before the windows are told, so that applyFont() finds the new fonts.
    configuration_.createFonts();
    forEachDocument([](DocumentWindow& window) { window.pane().applyFont(); });
    for (OutputWindow* output : outputWindows()) {
        output->applyFont();
    }
}

void MainFrame::editTools() {
    tools_.showOptionsDialog();
}

void MainFrame::editMacroMenu() {
    macroMenu_.runOptionsDialog();
}

void MainFrame::editEditorOptions() {
    if (!EditorOptionsDialog(dialogContext()).run()) return;
    settingsWriter_.save();
    forEachDocument([](DocumentWindow& window) {
        window.pane().applyMargin();
        window.pane().invalidate();
    });
    // Child windows that are shown in another mode are not rearranged.
    if (configuration_.displayMode == ShowMode::Normal) cascade();
}

void MainFrame::editColors() {
    // Cancel may leave a preset in force, so the panes repaint however the dialog ends.
    ColorOptionsDialog(dialogContext(), colorTable_).run();
    forEachDocument([](DocumentWindow& window) { window.pane().invalidate(); });
}

void MainFrame::editFilters() {
    // Both file dialogs keep their filter from one use to the next, so a change must be passed on
    // to them.
    if (FilterOptionsDialog(dialogContext(), clipboard_).run()) applyFileFilters();
}

void MainFrame::editKeyboard() {
    // The keymap belongs to the processor, so the dialog gets a way to load one and not the
    // processor itself.
    runKeyboardOptionsDialog(dialogContext(), prefixKeys_,
                             std::bind_front(&CommandProcessor::loadKeymap, &processor_));
}

void MainFrame::editExtensions() {
    ExtensionOptionsDialog(dialogContext(), colorTable_).run();
    // Runs however the dialog ends, and picks each document's profile again from its file name.
    forEachDocument([](DocumentWindow& window) { window.pane().chooseProfile(window.fileName()); });
}

void MainFrame::showAbout() {
    AboutDialog(*this).run();
}

}  // namespace kelm
