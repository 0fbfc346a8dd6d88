/*
 * Holds the position, page and range of both axes and moves the window's pixels and scroll bars to
 * match. Scroll requests first become an unclamped target, and `scrollTo` limits it to the range,
 * so the position is changed in that one place.
 */
#include "view/scroller.h"

#include <algorithm>
#include <cstdlib>

namespace kelm {
namespace {

constexpr int pagesAcrossView = 3;
constexpr int pixelsPerAutoScrollStep = 5;

}  // namespace

int Scroller::AxisState::targetOf(ScrollCode code, int thumb) const {
    switch (code) {
        case ScrollCode::LineUp: return position - 1;
        case ScrollCode::LineDown: return position + 1;
        case ScrollCode::PageUp: return position - page;
        case ScrollCode::PageDown: return position + page;
        case ScrollCode::ThumbPosition:
        case ScrollCode::ThumbTrack: return thumb;
        case ScrollCode::Top: return 0;
        case ScrollCode::Bottom: return range;
    }
    return position;
}

int Scroller::AxisState::autoScrollTarget(int mouse, int length) const {
    const auto steps = [this](int pixels) {
        // Speed grows with the distance: 2 pixels outside give one step, 23 give four, and a page
        // is the most.
        return std::clamp(pixels / pixelsPerAutoScrollStep, 1, page);
    };
    if (mouse < 0) return position - steps(-mouse);
    if (mouse >= length) return position + steps(mouse - length);
    return position;
}

void Scroller::scrollTo(int x, int y) {
    const int deltaX = std::clamp(x, 0, x_.range) - x_.position;
    const int deltaY = std::clamp(y, 0, y_.range) - y_.position;
    if (deltaX == 0 && deltaY == 0) return;
    x_.position += deltaX;
    y_.position += deltaY;
    shiftPixels(deltaX, deltaY);
    window_.setScrollPosition(Axis::Horizontal, x_.position);
    window_.setScrollPosition(Axis::Vertical, y_.position);
}

// False just for a page step that could not move; other codes give true even at the end of the
// range.
bool Scroller::scrollVertical(ScrollCode code, int thumb) {
    const int before = y_.position;
    scrollTo(x_.position, y_.targetOf(code, thumb));
    return y_.position != before || (code != ScrollCode::PageUp && code != ScrollCode::PageDown);
}

void Scroller::scrollHorizontal(ScrollCode code, int thumb) {
    scrollTo(x_.targetOf(code, thumb), y_.position);
}

void Scroller::autoScrollStep(Point mouse) {
    scrollTo(x_.autoScrollTarget(mouse.x, viewSize_.width),
             y_.autoScrollTarget(mouse.y, viewSize_.height));
}

void Scroller::setGeometry(Size step, Size viewSize) {
    step_ = step;
    viewSize_ = viewSize;
    if (viewSize.width > 0) {
        // A width of 640 with steps of 8 gives 80 cells, a third of which is 26, less one is 25. A
        // view without size keeps its former page.
        x_.page = std::max(1, (viewSize.width + 1) / step.width / pagesAcrossView - 1);
    }
    if (viewSize.height > 0) y_.page = std::max(1, (viewSize.height + 1) / step.height - 1);
}

void Scroller::setRange(int x, int y) {
    x_.range = x;
    y_.range = y;
    window_.setScrollRange(Axis::Horizontal, x_.range, x_.page);
    window_.setScrollRange(Axis::Vertical, y_.range, y_.page);
    // Scrolling to the present position pulls it back if the range has shrunk below it.
    scrollTo(x_.position, y_.position);
}

void Scroller::shiftPixels(int deltaX, int deltaY) {
    // A jump of a page or more on either axis redraws the whole window instead of moving pixels.
    if (std::abs(deltaX) >= x_.page || std::abs(deltaY) >= y_.page) {
        window_.invalidate();
        return;
    }
    // Glyphs lean into the margin and into each other, so the left edge is not left as it was.
    const int left = deltaX == 0 ? 0 : margin_.x;
    // The content moves against the scrolling: one line down shifts the pixels up by a step.
    window_.scrollPixels({left, margin_.y, viewSize_.width, viewSize_.height},
                         -deltaX * step_.width, -deltaY * step_.height);
    if (deltaX == 0) return;
    // Two columns to the left uncover two cells, so three are redrawn; going right, one is enough
    // for the leaning glyphs.
    const int edgeSteps = std::max(-deltaX, 0) + 1;
    window_.invalidate({0, 0, margin_.x + edgeSteps * step_.width, viewSize_.height});
}

}  // namespace kelm
