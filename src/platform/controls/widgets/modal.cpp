#include "platform/controls/widgets/modal.h"

#include <QEvent>
#include <QShortcut>
#include <QTimer>

#include "platform/window/application_peer.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

constexpr std::chrono::milliseconds longestWaitForKeyboard{500};

struct HookPeer : WindowPeer {
    HookPeer(QDialog& dialog, const CommonDialogHooks& hooks) : WindowPeer(&dialog), hooks(hooks) {
        dialog.installEventFilter(this);
        connect(new QShortcut(Qt::Key_F1, &dialog), &QShortcut::activated, this, hooks.onHelp);
    }

    /// Qt's dialogs may arrange their contents once more after they are shown, so they are placed
    /// again at each size that Qt gives them until they are in use.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (event->spontaneous()) break;
                opening = true;
                hooks.onOpen(*window);
                break;
            case QEvent::Resize:
                // Not while Qt is still resizing it.
                if (opening && !event->spontaneous()) {
                    QMetaObject::invokeMethod(
                        this, [this] { hooks.onOpen(*window); }, Qt::QueuedConnection);
                }
                break;
            case QEvent::WindowActivate: opening = false; break;
            default: break;
        }
        return false;
    }

    const CommonDialogHooks& hooks;
    bool opening = false;
};

struct HookedWindow : Window {
    HookedWindow(QDialog& dialog, const CommonDialogHooks& hooks)
        : Window(std::make_unique<HookPeer>(dialog, hooks)) {}
};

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

bool runCommonDialog(QDialog& dialog, const CommonDialogHooks& hooks) {
    const HookedWindow hooked(dialog, hooks);
    return runModal(dialog) == QDialog::Accepted;
}

void activateOwner(const QDialog& dialog) {
    QWidget* owner = dialog.parentWidget();
    if (owner && owner->window()->isVisible()) owner->activateWindow();
}

}  // namespace kelm
