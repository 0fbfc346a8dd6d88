#include "platform/window/placed_window.h"

#include <QEvent>
#include <utility>

namespace kelm {

PlacedPeer::PlacedPeer(QDialog& dialog, PlaceWindow place)
    : WindowPeer(&dialog), place(std::move(place)) {
    dialog.installEventFilter(this);
}

bool PlacedPeer::eventFilter(QObject*, QEvent* event) {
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

bool PlacedPeer::ownerShows() const {
    const QWidget* owner = widget->parentWidget();
    return owner && owner->window()->isVisible();
}

}  // namespace kelm
