#pragma once

#include <QMouseEvent>
#include <QPainter>

#include "platform/window/pane.h"
#include "platform/window/window_peer.h"

namespace kelm {

/// Turns the events of the widget on which a pane paints into calls of the pane. Such a call may
/// destroy the pane and the peer, so it is the last thing that a handler does.
struct PanePeer : WindowPeer {
    PanePeer(QWidget* ownedWidget, QWidget* paintedWidget);

    QWidget* client() const override { return surface; }
    bool eventFilter(QObject* receiver, QEvent* event) override;

    /// Draws over what the pane has painted.
    virtual void paintOverlay(QPainter&) {}

    QWidget* surface;

private:
    Pane& pane() const { return static_cast<Pane&>(*window); }

    void paint(const QPaintEvent& event);
    void handleMouse(const QMouseEvent& event);
    void endPress();

    MouseEvent lastMouse_;
    MouseButton heldButton_ = MouseButton::None;
};

}  // namespace kelm
