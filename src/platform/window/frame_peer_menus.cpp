#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/window/frame_peer.h"
#include "platform/window/look.h"
#include "platform/window/qt_keys.h"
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
        takeKeysFromMenuBar();
        post([command](FrameWindow& frame) { frame.onMenuHelp(command); });
    };
    popup.onLeave = [this] { takeKeysFromMenuBar(); };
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
    if (QApplication::focusWidget() != bar) keysLentBy_ = QApplication::focusWidget();
    bar->setProperty(menuBarSelecting, true);
    bar->eventFilter(&mainWindow(), &press);
    bar->eventFilter(&mainWindow(), &release);
    bar->setProperty(menuBarSelecting, {});
}

/// A bar that shows nothing lit gives the keys back, whichever way its title went out: a click on
/// its empty part, a menu closed by its title, a return from another window.
bool FramePeer::menuBarHoldsKeys() {
    const QMenuBar* bar = mainWindow().menuBar();
    if (!bar->hasFocus()) return false;
    if (bar->activeAction()) return true;
    takeKeysFromMenuBar();
    return false;
}

/// Leaving the bar lets it go back to its mouse-only ways, as Escape does.
void FramePeer::takeKeysFromMenuBar() {
    QMenuBar* bar = mainWindow().menuBar();
    if (mainWindow().focusWidget() != bar) return;
    if (keysLentBy_ && keysLentBy_->window() == widget && keysLentBy_->isVisible()) {
        keysLentBy_->setFocus(Qt::MenuBarFocusReason);
    } else {
        children.assertActive();
    }
    if (mainWindow().focusWidget() == bar) bar->clearFocus();
}

/// A click elsewhere in the frame ends the bar's hold at once; one on the bar or in its menus
/// may have left nothing on it lit, which shows only once Qt has handled it.
void FramePeer::noteClick(const QWidget& target) {
    const QMenuBar* bar = mainWindow().menuBar();
    if (mainWindow().focusWidget() != bar) return;
    if (target.window() == widget && &target != bar) return takeKeysFromMenuBar();
    QTimer::singleShot(0, this, [this] { menuBarHoldsKeys(); });
}

/// F1 on a lit title asks for help as it does on a menu item, and the bar lets go as the menu would
/// close. A tap of Alt leaves the bar, as F10 does.
bool FramePeer::handleMenuBarKey(const QKeyEvent& event) {
    if (altTap_.note(event)) {
        takeKeysFromMenuBar();
        return true;
    }
    if (event.type() != QEvent::KeyPress || keyEventOf(event).stroke != KeyStroke{functionKey(1)}) {
        return false;
    }
    takeKeysFromMenuBar();
    post([](FrameWindow& frame) { frame.onMenuHelp(std::nullopt); });
    return true;
}

void FramePeer::openMenu(QAction& title) {
    mainWindow().menuBar()->setActiveAction(&title);
    QMenu* popup = QMenu::menuInAction(&title);
    popup->setActiveAction(popup->actions().value(0));
}

}  // namespace kelm
