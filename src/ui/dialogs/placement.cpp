/*
 * Moves windows to a wanted point or over another window while keeping them on the screen. One way
 * allows a window to touch the screen edges, the other leaves a gap there.
 */
#include "ui/dialogs/placement.h"

#include <algorithm>

#include "platform/window/application.h"

namespace kelm {
namespace {

constexpr int edgeClearance = 5;

Point centredOver(Size size, Rect area) {
    return {area.left + area.width() / 2 - size.width / 2,
            area.top + area.height() / 2 - size.height / 2};
}

int clearOfEdges(int start, int length, int lowEdge, int highEdge) {
    // On a screen from 0 to 1920, a length of 300 starting at -20 moves to 5, and one starting at
    // 1700 moves to 1615. The high edge is tested last and wins if both are too close.
    if (start <= lowEdge) start = lowEdge + edgeClearance;
    return start + length >= highEdge ? highEdge - length - edgeClearance : start;
}

}  // namespace

void placeOnScreen(Window& window, Point origin) {
    const Size size = window.screenRect().size();
    const Rect screen = desktopRect(Rect::at(origin, size));
    // The left and top limits are applied last, so a window larger than the screen keeps its top
    // left corner in view.
    window.moveTo({std::max(std::min(origin.x, screen.right - size.width), screen.left),
                   std::max(std::min(origin.y, screen.bottom - size.height), screen.top)});
}

void centreOnOwner(Window& window, const Window& owner) {
    placeOnScreen(window, centredOver(window.screenRect().size(), owner.screenRect()));
}

void centreWindowOver(Window& window, const Window* other) {
    const Rect area = other ? other->screenRect() : desktopRect();
    const Rect screen = desktopRect(area);
    const Size size = window.screenRect().size();
    const Point origin = centredOver(size, area);
    window.moveTo({clearOfEdges(origin.x, size.width, screen.left, screen.right),
                   clearOfEdges(origin.y, size.height, screen.top, screen.bottom)});
}

}  // namespace kelm
