#pragma once

#include <functional>

#include "platform/window/window_peer.h"

namespace kelm {

/// The peer of a control, through which the control can watch its widget's events.
struct ControlPeer : WindowPeer {
    explicit ControlPeer(QWidget* ownedWidget) : WindowPeer(ownedWidget) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override { return onEvent && onEvent(*event); }

    /// Answers true to keep the event from the widget.
    std::function<bool(QEvent&)> onEvent;
};

/// A window's widget as what it is known to be.
template <typename Widget>
Widget& widgetAs(const Window& window) {
    auto* widget = dynamic_cast<Widget*>(widgetOf(&window));
    if (!widget) qFatal("A control is bound to another kind of item than its layout has");
    return *widget;
}

/// Makes a signal of the control's widget call whatever the handler then holds.
template <typename Sender, typename Event>
void forward(const Window& control, Sender& sender, Event signal,
             const std::function<void()>& handler) {
    QObject::connect(&sender, signal, &control.peer(), [&handler] {
        if (handler) handler();
    });
}

}  // namespace kelm
