#include "platform/window/mdi_child.h"

#include <QEvent>
#include <QMenu>

#include "platform/graphics/image_peer.h"
#include "platform/window/application.h"
#include "platform/window/frame_peer.h"
#include "platform/window/mdi_child_peer.h"

namespace kelm {
namespace {

/// Qt's menu offers Ctrl+W, which is the keymap's, and "Stay on Top", which hides the active child.
/// That item goes from the menu, since Qt shows it again whenever it updates its items.
void trimSystemMenu(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->isCheckable()) menu.removeAction(action);
        if (!action->shortcuts().empty()) {
            action->setShortcut(QKeyCombination(Qt::CTRL, Qt::Key_F4));
        }
    }
}

}  // namespace

MdiChildPeer::MdiChildPeer(ChildArea& owner) : WindowPeer(new QMdiSubWindow), area(owner) {
    subWindow().setWidget(new QWidget);
    trimSystemMenu(*subWindow().systemMenu());
    area.insert(subWindow());
    widget->installEventFilter(this);
    client()->installEventFilter(this);
    connect(&subWindow(), &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if (now & ~before & Qt::WindowMinimized) area.stepAside(*this);
                if ((before ^ now) & Qt::WindowMaximized) area.noteMaximizedChange();
            });
}

void MdiChildPeer::showTitle() {
    WindowPeer::showTitle();
    area.changed.raise();
}

void MdiChildPeer::prepareForFocus() {
    if (shown) area.activate(*this);
}

void MdiChildPeer::takeFocus() {
    if (shown) client()->setFocus();
}

bool MdiChildPeer::eventFilter(QObject* receiver, QEvent* event) {
    // Qt hides the contents of a child that is too small for them, and gives the focus to another.
    if (receiver != widget && event->type() == QEvent::Show && area.active() == this) takeFocus();
    if (receiver != widget || event->type() != QEvent::Close) return false;
    event->ignore();
    requestClose();
    return true;
}

void MdiChildPeer::requestClose() const {
    postCall([target = WeakRef(&child())] {
        if (target && target->onClose() && target) target->close();
    });
}

MdiChild::MdiChild(FrameWindow& frame, std::string_view title)
    : Window(std::make_unique<MdiChildPeer>(FramePeer::of(frame).children)), frame_(frame) {
    setTitle(title);
}

void MdiChild::setIcon(const Image& icon) {
    if (exists()) peer().widget->setWindowIcon(iconOf({icon}));
}

void MdiChild::show(ShowMode mode) {
    if (exists()) FramePeer::of(frame_).children.show(MdiChildPeer::of(*this), mode);
}

void MdiChild::showInactive() {
    if (exists()) FramePeer::of(frame_).children.showInactive(MdiChildPeer::of(*this));
}

void MdiChild::uncover() {
    if (exists()) FramePeer::of(frame_).children.uncover(MdiChildPeer::of(*this));
}

void MdiChild::activate() {
    if (exists()) FramePeer::of(frame_).children.activate(MdiChildPeer::of(*this));
}

void MdiChild::close() {
    if (exists()) FramePeer::of(frame_).children.close(MdiChildPeer::of(*this));
}

}  // namespace kelm
