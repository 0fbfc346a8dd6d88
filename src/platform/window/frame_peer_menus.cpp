#include <QKeyEvent>
#include <QMenuBar>

#include "platform/window/frame_peer.h"
#include "platform/window/look.h"
#include "platform/window/qt_text.h"

namespace kelm {

void FramePeer::buildMenuBar() {
    QMenuBar* bar = mainWindow().menuBar();
    qDeleteAll(bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    for (int position = 0; position < std::ssize(menuBar); ++position) {
        auto* popup = new PopupMenu(bar);
        popup->setTitle(displayToQt(menuBar[position].title));
        bar->addMenu(popup);
        follow(*popup);
        connect(popup, &QMenu::aboutToShow, this, [=, this] { fillPopup(*popup, position); });
        connect(popup, &QMenu::triggered, this, [this](const QAction* action) {
            post([command = *PopupMenu::commandOf(action)](FrameWindow& frame) {
                frame.onCommand(command);
            });
        });
    }
}

void FramePeer::follow(PopupMenu& popup) {
    connect(&popup, &QMenu::hovered, this, [this](const QAction* action) {
        frame().menuSelected.raise(PopupMenu::commandOf(action));
    });
    connect(&popup, &QMenu::aboutToHide, this, [this] { frame().menuClosed.raise(); });
    popup.onHelp = [this](std::optional<Command> command) {
        post([command](FrameWindow& frame) { frame.onMenuHelp(command); });
    };
}

void FramePeer::fillPopup(PopupMenu& popup, int position) {
    frame().onInitMenuPopup(position);
    std::vector<MenuItem> items = menuBar[position].items;
    if (position == windowMenu && !children.all().empty()) {
        items.emplace_back();
        std::ranges::move(frame().childMenuItems(), std::back_inserter(items));
    }
    popup.setItems(items);
    frame().menuSelected.raise(std::nullopt);
}

bool FramePeer::openMenuWithMnemonic(Key key) {
    // Letters and digits have the same codes on both sides.
    const QKeySequence typed(Qt::ALT | static_cast<Qt::Key>(key));
    for (QAction* title : mainWindow().menuBar()->actions()) {
        if (QKeySequence::mnemonic(title->text()) == typed) {
            openMenu(*title);
            return true;
        }
    }
    return false;
}

/// The bar is selected as a lone tap of Alt selects it, the one way in that Qt offers: its first
/// title is lit, its letters open their menus, and Escape gives the keys back. A real Alt never
/// gets there, since the keymap takes it.
void FramePeer::selectMenuBar() {
    // Before Alt goes down, no modifier is held; as it comes up, Alt still is.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QObject* bar = mainWindow().menuBar();
    bar->setProperty(menuBarSelecting, true);
    bar->eventFilter(&mainWindow(), &press);
    bar->eventFilter(&mainWindow(), &release);
    bar->setProperty(menuBarSelecting, {});
}

void FramePeer::openMenu(QAction& title) {
    mainWindow().menuBar()->setActiveAction(&title);
    QMenu* popup = QMenu::menuInAction(&title);
    popup->setActiveAction(popup->actions().value(0));
}

}  // namespace kelm
