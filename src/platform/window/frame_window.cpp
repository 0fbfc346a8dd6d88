/*
 * Gives the program its main window by passing requests on to the FramePeer, which holds the
 * widget, the menu bar and the child area. The open children get consecutive commands counted from
 * `firstChild`: childMenuItems hands them out and onCommand turns them back into a place in the
 * list. Both count in the order of children(), so they must change together.
 */
#include "platform/window/frame_window.h"

#include <QApplication>

#include "platform/graphics/image_peer.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/window/application.h"
#include "platform/window/frame_peer.h"

namespace kelm {
namespace {

constexpr double startingShareOfDesktop = 0.8;
constexpr int childrenWithMnemonics = 9;

ChildArea& areaOf(const FrameWindow& frame) {
    return FramePeer::of(frame).children;
}

}  // namespace

FrameWindow::FrameWindow(std::string_view title) : Window(std::make_unique<FramePeer>()) {
    setTitle(title);
    // On a desktop of 1920 by 1080 the frame starts at 1536 by 864.
    peer().widget->resize(toQt(desktopRect().size()) * startingShareOfDesktop);
}

FrameWindow::~FrameWindow() {
    // Set first, so that the peer's event filter ignores what the vanishing children set off. They
    // are destroyed here while the base class still holds the peer and its child area.
    peer().closed = true;
    destroyChildren();
}

void FrameWindow::setIcon(std::initializer_list<Image> drawings) {
    // The icon is set for the whole application, so windows without one of their own show it too.
    QApplication::setWindowIcon(iconOf(drawings));
}

void FrameWindow::show(ShowMode mode) {
    QWidget& widget = *peer().widget;
    switch (mode) {
        case ShowMode::Hidden: widget.hide(); break;
        case ShowMode::Normal: widget.showNormal(); break;
        case ShowMode::Maximized: widget.showMaximized(); break;
        case ShowMode::Minimized:
        case ShowMode::MinimizedInactive: widget.showMinimized(); break;
        case ShowMode::Restored:
            // Clearing this one bit leaves the others, so a window minimised while maximised comes
            // back maximised.
            widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
            widget.show();
            break;
    }
    areaOf(*this).assertActive();
    if (widget.isVisible()) onPlacementChanged();
}

ShowMode FrameWindow::showMode() const {
    // Tested first because Qt can hold a window both minimised and maximised. A hidden window is
    // never told of as Hidden.
    if (peer().widget->isMinimized()) return ShowMode::Minimized;
    return peer().widget->isMaximized() ? ShowMode::Maximized : ShowMode::Normal;
}

void FrameWindow::bringToFront() {
    peer().widget->raise();
    focus();
}

void FrameWindow::postClose() {
    FramePeer::of(*this).requestClose();
}

void FrameWindow::setMenuBar(MenuBar menuBar, int windowMenu, Command firstChild) {
    FramePeer& host = FramePeer::of(*this);
    host.menuBar = std::move(menuBar);
    host.windowMenu = windowMenu;
    host.firstChild = firstChild;
    // Must come last, as it makes one popup for each menu now in `host.menuBar`.
    host.buildMenuBar();
}

// Changes to a menu's items show when its popup next opens, since they are read then. Titles and
// the number of menus are read only by setMenuBar.
MenuBar& FrameWindow::menuBar() {
    return FramePeer::of(*this).menuBar;
}

std::vector<MenuItem> FrameWindow::childMenuItems() const {
    const int first = static_cast<int>(FramePeer::of(*this).firstChild);
    std::vector<MenuItem> items;
    int index = 0;
    for (const MdiChild* child : children()) {
        // The ninth child is labelled "&9 ...", the tenth "10 ..." without a mnemonic, since one
        // key cannot type two digits.
        const std::string mark = index < childrenWithMnemonics ? "&" : "";
        items.push_back(
            {.command = static_cast<Command>(first + index),
             .label = mark + std::to_string(index + 1) + ' ' + literalLabel(child->title()),
             .checked = child == activeChild()});
        ++index;
    }
    return items;
}

std::optional<Command> FrameWindow::trackMenu(const Menu& menu, Point position) {
    PopupMenu popup(peer().widget);
    // Connects the popup to menuSelected and menuClosed as for the bar's menus. The choice itself
    // is returned to the caller and does not reach onCommand from here.
    FramePeer::of(*this).follow(popup);
    popup.setItems(menu.items);
    return PopupMenu::commandOf(popup.exec(toQt(position)));
}

void FrameWindow::dock(Pane& pane, Edge edge, int thickness) {
    const FramePeer& host = FramePeer::of(*this);
    QWidget* docked = pane.peer().widget;
    // Inserting at 0 or at the end puts a later pane outside the earlier ones: of two docked at
    // the top, the second lies above the first. Top and bottom panes span the full width, with
    // side panes between them.
    const int place = edge == Edge::Top || edge == Edge::Left ? 0 : -1;
    if (edge == Edge::Top || edge == Edge::Bottom) {
        docked->setFixedHeight(thickness);
        host.rows->insertWidget(place, docked);
    } else {
        docked->setFixedWidth(thickness);
        host.columns->insertWidget(place, docked);
    }
}

void FrameWindow::adopt(std::unique_ptr<MdiChild> child) {
    areaOf(*this).adopt(std::move(child));
}

std::vector<MdiChild*> FrameWindow::children() const {
    return areaOf(*this).all();
}

MdiChild* FrameWindow::activeChild() const {
    const MdiChildPeer* active = areaOf(*this).active();
    return active ? &active->child() : nullptr;
}

void FrameWindow::destroyChildren() {
    areaOf(*this).destroyAll();
}

void FrameWindow::activateNextChild() {
    areaOf(*this).activateNeighbour(1);
}

void FrameWindow::activatePreviousChild() {
    areaOf(*this).activateNeighbour(-1);
}

void FrameWindow::tile(Tiling tiling) {
    areaOf(*this).tile(tiling);
}

void FrameWindow::cascade() {
    areaOf(*this).cascade();
}

void FrameWindow::arrangeIcons() {
    areaOf(*this).arrangeIcons();
}

bool FrameWindow::onCommand(Command command) {
    const auto all = children();
    const int index = static_cast<int>(command) - static_cast<int>(FramePeer::of(*this).firstChild);
    // With `firstChild` 500 and three children open, 502 shows the third, while 499 and 503 give
    // false, which tells the caller that the command was not handled.
    if (index < 0 || index >= std::ssize(all)) return false;
    all[index]->show(ShowMode::Normal);
    return true;
}

}  // namespace kelm
