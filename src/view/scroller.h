#pragma once

#include "platform/window/scroll_pane.h"

namespace kelm {

/// The scroll position of a window, counted in steps of some pixels. It keeps the window's bars
/// and pixels in line with every move.
class Scroller {
public:
    explicit Scroller(ScrollPane& window) : window_(window) {}

    int posX() const { return x_.position; }
    int posY() const { return y_.position; }
    Point position() const { return {x_.position, y_.position}; }

    /// Goes no further than the ranges allow.
    void scrollTo(int x, int y);

    /// False when a move by a page finds the view at that end already.
    bool scrollVertical(ScrollCode code, int thumb = 0);
    void scrollHorizontal(ScrollCode code, int thumb = 0);

    /// Scrolls towards a point outside the client area: the further out, the faster.
    void autoScrollStep(Point mouse);

protected:
    Size step() const { return step_; }
    Size viewSize() const { return viewSize_; }
    int pageX() const { return x_.page; }
    int pageY() const { return y_.page; }
    int rangeX() const { return x_.range; }

    void setGeometry(Size step, Size viewSize);

    /// The strips at the left and the top that stay where they are.
    Point margin() const { return margin_; }
    void setMargin(Point margin) { margin_ = margin; }

    /// The largest positions.
    void setRange(int x, int y);

private:
    struct AxisState {
        int targetOf(ScrollCode code, int thumb) const;
        int autoScrollTarget(int mouse, int length) const;

        int position = 0;
        int range = 0;
        int page = 1;
    };

    void shiftPixels(int deltaX, int deltaY);

    ScrollPane& window_;
    AxisState x_;
    AxisState y_;
    Size step_{1, 1};
    Size viewSize_;
    Point margin_;
};

}  // namespace kelm
