#include "platform/controls/widgets/modal.h"

#include <QEvent>
#include <QTimer>
#include <utility>

#include "platform/window/application_peer.h"
#include "platform/window/dialog_help.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

constexpr std::chrono::milliseconds longestWaitForKeyboard{500};

/// Qt's dialogs may arrange their contents once more after they are shown, so they are placed
/// again at each size that Qt gives them until they are in use.
struct PlacedPeer : WindowPeer {
    PlacedPeer(QDialog& dialog, const PlaceWindow& place) : WindowPeer(&dialog), place(place) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (event->spontaneous()) break;
                opening = true;
                besideHiddenOwner = !ownerShows();
                place(*window);
                break;
            case QEvent::Resize:
                // Not while Qt is still resizing it.
                if (opening && !event->spontaneous()) {
                    QMetaObject::invokeMethod(
                        this, [this] { place(*window); }, Qt::QueuedConnection);
                }
                break;
            case QEvent::WindowActivate:
                // Framed by now, it can be centred as the owner will be framed.
                if (std::exchange(opening, false) && besideHiddenOwner) place(*window);
                break;
            default: break;
        }
        return false;
    }

    bool ownerShows() const {
        const QWidget* owner = widget->parentWidget();
        return owner && owner->window()->isVisible();
    }

    const PlaceWindow& place;
    bool opening = false;

    /// With none that shows, as the frame while it opens its first files, the desktop's border
    /// and caption are not known when it is first placed.
    bool besideHiddenOwner = false;
};

struct PlacedWindow : Window {
    PlacedWindow(QDialog& dialog, const PlaceWindow& place)
        : Window(std::make_unique<PlacedPeer>(dialog, place)) {}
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
