/*
 * Turns the Qt events of a pane's surface into calls on the pane. The peer filters the surface's
 * events, translates painting, resizing and mouse input, and remembers a held left button, so that
 * a press whose release never arrives is still ended with a button-up.
 */
#include "platform/window/pane.h"

#include <QCoreApplication>

#include "platform/graphics/canvas_peer.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/window/pane_peer.h"
#include "platform/window/qt_keys.h"

namespace kelm {
namespace {

MouseButton buttonOf(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) return MouseButton::Left;
    // With several buttons held the left one wins, then the right.
    if (buttons & Qt::RightButton) return MouseButton::Right;
    return buttons & Qt::MiddleButton ? MouseButton::Middle : MouseButton::None;
}

std::unique_ptr<WindowPeer> plainPeer(Window& parent) {
    auto* widget = new QWidget(parent.peer().client());
    return std::make_unique<PanePeer>(widget, widget);
}

}  // namespace

PanePeer::PanePeer(QWidget* ownedWidget, QWidget* paintedWidget)
    : WindowPeer(ownedWidget), surface(paintedWidget) {
    // Qt no longer clears the background, so onPaint has to cover all of the area it is given.
    surface->setAttribute(Qt::WA_OpaquePaintEvent);
    surface->setMouseTracking(true);
    widget->show();
    surface->installEventFilter(this);
}

bool PanePeer::eventFilter(QObject* receiver, QEvent* event) {
    // The filter is installed before a window is attached, and pane() needs one that exists.
    if (receiver != surface || !window || !window->exists()) return false;
    switch (event->type()) {
        case QEvent::Paint: paint(static_cast<QPaintEvent&>(*event)); return true;
        case QEvent::Resize: pane().onSize(fromQt(surface->size())); return false;
        case QEvent::Leave: pane().onMouseLeave(); return true;
        case QEvent::WindowBlocked: endPress(); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: handleMouse(static_cast<QMouseEvent&>(*event)); return true;
        default: return false;
    }
}

void PanePeer::paint(const QPaintEvent& event) {
    QPainter painter(surface);
    CanvasPeer lent{painter, event.region()};
    Canvas canvas(lent);
    pane().onPaint(canvas, fromQt(event.rect()));
    paintOverlay(painter);
}

void PanePeer::handleMouse(const QMouseEvent& event) {
    const bool isMove = event.type() == QEvent::MouseMove;
    // No button is down any more, so the release went elsewhere; this move only ends the press.
    if (isMove && !event.buttons() && heldButton_ != MouseButton::None) return endPress();

    const MouseEvent mouse{fromQt(event.position().toPoint()),
                           buttonOf(isMove ? event.buttons() : event.button()),
                           shiftStateOf(event.modifiers())};
    lastMouse_ = mouse;
    if (isMove) return pane().onMouseMove(mouse);

    // Set before the handler runs: if onButtonDown opens a dialog, WindowBlocked finds the press
    // and ends it. Releasing the right button during a left drag leaves Left here.
    heldButton_ = buttonOf(event.buttons() & Qt::LeftButton);
    if (event.type() == QEvent::MouseButtonRelease) return pane().onButtonUp(mouse);
    if (event.type() == QEvent::MouseButtonPress) return pane().onButtonDown(mouse);
    pane().onDoubleClick(mouse);
}

/// A dialog or a menu that opens during a drag takes the button's release for itself.
void PanePeer::endPress() {
    // Cleared before the call, so an onButtonUp that opens a dialog itself cannot be sent a second
    // release.
    const MouseButton button = std::exchange(heldButton_, MouseButton::None);
    if (button != MouseButton::None) pane().onButtonUp({lastMouse_.position, button});
}

Pane::Pane(Window& parent) : Pane(plainPeer(parent)) {}

Pane::Pane(std::unique_ptr<WindowPeer> peer) : Window(std::move(peer)) {}

void Pane::repaintNow() {
    if (exists()) {
        // Delivers the update already queued for the whole top-level window; with none queued,
        // nothing is painted.
        QCoreApplication::sendPostedEvents(peer().widget->window(), QEvent::UpdateRequest);
    }
}

}  // namespace kelm
