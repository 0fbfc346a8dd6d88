#include "platform/controls/widgets/modal.h"

#include <QEvent>
#include <QTimer>
#include <utility>

#include "platform/window/application_peer.h"
#include "platform/window/dialog_help.h"
#include "platform/window/placed_window.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

constexpr std::chrono::milliseconds longestWaitForKeyboard{500};

/// Qt throws away the keys that it reads for a locked window. So none is read until the desktop has
/// given the dialog the keyboard, and those that the frame has held back come first.
void takeKeysTypedAhead(const QDialog& dialog) {
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(longestWaitForKeyboard);
    while (dialog.isVisible() && !dialog.windowHandle()->isActive() && patience.isActive()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    while (dialog.isVisible() && Application::Peer::current->runPostedKey()) {
    }
}

}  // namespace

int runModal(QDialog& dialog) {
    // The frame holds back what has been read for it already.
    if (Application::Peer::current->input.frameHasKeyboard()) pumpWaitingMessages();
    QTimer::singleShot(0, &dialog, [&dialog] { takeKeysTypedAhead(dialog); });

    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    const int result = dialog.exec();
    activateOwner(dialog);
    return result;
}

int runModal(QDialog& dialog, const PlaceWindow& place) {
    const PlacedWindow placed(dialog, place);
    return runModal(dialog);
}

bool runCommonDialog(QDialog& dialog, const CommonDialogHooks& hooks) {
    DialogHelpKey::setAnswer(dialog, [help = hooks.onHelp] {
        if (help) help();
        return true;
    });
    return runModal(dialog, hooks.onOpen) == QDialog::Accepted;
}

void activateOwner(const QDialog& dialog) {
    QWidget* owner = dialog.parentWidget();
    if (owner && owner->window()->isVisible()) owner->activateWindow();
}

}  // namespace kelm
