#pragma once

#include "platform/graphics/canvas.h"
#include "platform/window/keys.h"
#include "platform/window/window.h"

namespace kelm {

enum class MouseButton { None, Left, Right, Middle };

struct MouseEvent {
    Point position;  ///< In the client area; outside it while a drag that began here goes on.
    MouseButton button = MouseButton::None;  ///< The one that changed, or for a move the one held.
    ShiftState shiftState = ShiftState::None;
};

/// A window that the editor paints itself. It is visible from the start and never takes the focus.
/// From a button's press to its release it has the mouse to itself.
class Pane : public Window {
public:
    explicit Pane(Window& parent);

    /// Paints what is invalid before returning.
    void repaintNow();

protected:
    explicit Pane(std::unique_ptr<WindowPeer> peer);

    /// Must cover the whole area: nothing is erased beforehand.
    virtual void onPaint(Canvas& canvas, Rect area) = 0;

    virtual void onSize(Size /*size*/) {}
    virtual void onButtonDown(const MouseEvent&) {}
    virtual void onDoubleClick(const MouseEvent& event) { onButtonDown(event); }
    virtual void onButtonUp(const MouseEvent&) {}
    virtual void onMouseMove(const MouseEvent&) {}
    virtual void onMouseLeave() {}

private:
    friend struct PanePeer;
};

}  // namespace kelm
