/*
 * Answers the help commands in two ways. The manual commands pass a fixed context to one shared
 * routine, which reports a failed start in the status bar. The quick commands go through the
 * shared help search, and a topic is shown only after a hit or a dialog has settled on one.
 */
#include "help/help_contexts.h"
#include "help/quick_config_dialog.h"
#include "help/quick_help_dialog.h"
#include "shell/main_frame.h"

namespace kelm {

void MainFrame::showManual(std::string_view context) {
    callWinHelp(context);
    if (!helpUsed()) statusBar_.fail(message(Text::HelpLoadFailed, helpFile()));
}

void MainFrame::helpUsing() {
    showManual(usingHelpContext);
}

void MainFrame::helpKeys() {
    showManual(keysContext);
}

void MainFrame::helpIndex() {
    showManual(contentsContext);
}

void MainFrame::quickHelp() {
    const std::string word = processor_.currentWord(HelpIndexSearch::maxKeywordLength);
    if (word.empty()) {
        statusBar_.refuse(message(Text::NoWordHighlighted));
        return;
    }
    const HelpSearchResult result = helpSearch_.search(word);
    // A single hit needs no choice, so the dialog is built and run only for several. When it
    // returns false, no topic is shown.
    if (result == HelpSearchResult::OneHit ||
        (result == HelpSearchResult::SeveralHits &&
         QuickHelpDialog(dialogContext(), helpSearch_).run())) {
        helpSearch_.showTopic(helpViewer());
    }
}

void MainFrame::quickSearch() {
    if (QuickSearchDialog(dialogContext(), helpSearch_).run()) helpSearch_.showTopic(helpViewer());
}

void MainFrame::quickConfiguration() {
    QuickConfigDialog(dialogContext()).run();
}

}  // namespace kelm
