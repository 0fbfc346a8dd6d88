#pragma once

#include "platform/window/pane.h"

namespace kelm {

class MdiChild;

enum class Axis { Horizontal, Vertical };

/// What the user did to a scroll bar. "Up" is left on the horizontal one.
enum class ScrollCode {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    ThumbPosition,
    ThumbTrack,
    Top,
    Bottom
};

/// A pane that fills a child window, with both scroll bars, a caret and the keyboard. Its client
/// area lies inside the bars.
class ScrollPane : public Pane {
public:
    explicit ScrollPane(MdiChild& parent);

    /// The thumb runs from 0 to `range`, and its length shows `page`.
    void setScrollRange(Axis axis, int range, int page);
    void setScrollPosition(Axis axis, int position);

    /// Shifts the pixels of an area, and what is invalid in it, and invalidates what that uncovers.
    void scrollPixels(Rect area, int dx, int dy);

    /// The caret blinks, inverting what lies under it, while the pane has the focus.
    void setCaretSize(Size size);
    void moveCaret(Point origin);
    void setCaretVisible(bool visible);

protected:
    /// Only the user's moves arrive here; the wheel gives line steps. The thumb stays where it is
    /// until `setScrollPosition`.
    virtual void onScroll(Axis axis, ScrollCode code, int thumb) = 0;

    /// A typed character as a document byte. AltGr is no modifier.
    virtual void onChar(char character, ShiftState shiftState) = 0;

    virtual void onFocus(bool /*gained*/) {}

private:
    friend struct ScrollPanePeer;
};

}  // namespace kelm
