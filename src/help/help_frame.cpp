/*
 * Answers requests for help by turning a dialog or a menu item into a context and showing it in a
 * viewer that the frame owns. All requests pass through `callWinHelp`, which makes no viewer while
 * the help file is missing.
 */
#include "help/help_frame.h"

#include "help/help_contexts.h"
#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"

namespace kelm {

std::string manualPath() {
    return joinPath(directoryOf(executablePath()), "Kelm.hlp");
}

void HelpFrame::callWinHelp(std::string_view context) {
    if (!fileExists(helpFile_)) return;
    if (context == contentsContext) {
        helpViewer().showContents(helpFile_);
    } else {
        helpViewer().showContext(helpFile_, context);
    }
}

void HelpFrame::onDialogHelp(DialogNumber dialog) {
    callWinHelp(helpContextOf(dialog));
}

void HelpFrame::onMenuHelp(std::optional<Command> item) {
    callWinHelp(item ? helpContextOf(*item) : contentsContext);
}

void HelpFrame::onBoxHelp() {
    callWinHelp(contentsContext);
}

HelpViewer& HelpFrame::helpViewer() {
    return viewer_ ? *viewer_ : viewer_.emplace();
}

bool HelpFrame::onClose() {
    // Tests the member directly, because `helpViewer()` would make a viewer just to hide it.
    if (viewer_) viewer_->setVisible(false);
    return true;
}

}  // namespace kelm
