/*
 * Fills a Qt menu from a list of items and stores each command as a number in its action, from
 * which commandOf reads it back. Both key handlers ask the Alt tracker before QMenu sees the key,
 * and the menu closes before a callback runs.
 */
#include "platform/window/popup_menu.h"

#include <QKeyEvent>

#include "platform/window/qt_text.h"

namespace kelm {

void PopupMenu::setItems(const std::vector<MenuItem>& items) {
    clear();
    for (const MenuItem& item : items) {
        if (item.isSeparator()) {
            addSeparator();
            continue;
        }
        // A tab divides the label from the key text in a Qt menu, so one within the label becomes
        // a space.
        QString text = displayToQt(item.label).replace('\t', ' ');
        if (!item.keyText.empty()) text += '\t' + displayToQt(item.keyText);
        QAction* action = addAction(text);
        action->setData(static_cast<int>(item.command));
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
}

std::optional<Command> PopupMenu::commandOf(const QAction* action) {
    if (!action || action->isSeparator()) return std::nullopt;
    return static_cast<Command>(action->data().toInt());
}

void PopupMenu::keyPressEvent(QKeyEvent* event) {
    if (altTap_.leavesMenu(*event)) return leave();
    if (event->key() != Qt::Key_F1) return QMenu::keyPressEvent(event);
    // Read while the menu is open and still has its active action.
    const auto command = commandOf(activeAction());
    close();
    onHelp(command);
}

void PopupMenu::keyReleaseEvent(QKeyEvent* event) {
    if (altTap_.leavesMenu(*event)) return leave();
    QMenu::keyReleaseEvent(event);
}

void PopupMenu::leave() {
    close();
    if (onLeave) onLeave();
}

}  // namespace kelm
