#include "platform/window/nested_dialogs.h"

#include <QDialog>
#include <QEvent>

#include "platform/window/placed_window.h"
#include "platform/window/placement.h"

namespace kelm {

bool NestedDialogs::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    auto* dialog = qobject_cast<QDialog*>(receiver);
    if (!dialog || !dialog->isWindow() || !dialog->parentWidget()) return false;
    const WindowPeer* own = WindowPeer::around(dialog);
    if (own && own->widget == dialog) return false;
    WindowPeer* owner = WindowPeer::around(dialog->parentWidget());
    if (!owner) return false;

    // Its own filter, installed now, still sees this show, as the filters of the application come
    // before those of the window.
    auto* placed = new PlacedWindow(*dialog, [owner = QPointer(owner)](Window& window) {
        centreWindowOver(window, owner ? owner->window : nullptr);
    });
    connect(dialog, &QObject::destroyed, dialog->parentWidget(), [placed] { delete placed; });
    return false;
}

}  // namespace kelm
