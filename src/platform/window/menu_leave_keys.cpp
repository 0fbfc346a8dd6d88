#include "platform/window/menu_leave_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/window/popup_menu.h"

namespace kelm {
namespace {

/// A submenu closes with the menu that it drops from, and that one with its own.
void closeOpenMenus() {
    for (QWidget* open = QApplication::activePopupWidget(); qobject_cast<QMenu*>(open);) {
        open->close();
        QWidget* next = QApplication::activePopupWidget();
        if (next == open) return;
        open = next;
    }
}

}  // namespace

bool MenuLeaveKeys::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (!qobject_cast<QMenu*>(receiver) || dynamic_cast<PopupMenu*>(receiver)) return false;
    if (!altTap_.leavesMenu(static_cast<QKeyEvent&>(*event))) return false;
    closeOpenMenus();
    return true;
}

}  // namespace kelm
