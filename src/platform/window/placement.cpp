#include "platform/window/placement.h"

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
    if (start <= lowEdge) start = lowEdge + edgeClearance;
    return start + length >= highEdge ? highEdge - length - edgeClearance : start;
}

}  // namespace

void placeOnScreen(Window& window, Point origin) {
    const Size size = window.framedSize();
    const Rect screen = desktopRect(Rect::at(origin, size));
    window.moveTo({std::max(std::min(origin.x, screen.right - size.width), screen.left),
                   std::max(std::min(origin.y, screen.bottom - size.height), screen.top)});
}

void centreOnOwner(Window& window, const Window& owner) {
    placeOnScreen(window, centredOver(window.screenRect().size(), owner.screenRect()));
}

void centreWindowOver(Window& window, const Window* other) {
    // A frame that has yet to show, as while it opens its first files, may have its place already.
    // Else the desktop will choose one, which is in the middle where it is anything: there the
    // window is centred with its border and caption, as the frame will be.
    const bool overOther = other && other->isPlaced();
    const Rect area = overOther ? other->screenRect() : desktopRect();
    const Rect screen = desktopRect(area);
    const Size size = window.framedSize();
    const Point origin = centredOver(overOther ? window.screenRect().size() : size, area);
    window.moveTo({clearOfEdges(origin.x, size.width, screen.left, screen.right),
                   clearOfEdges(origin.y, size.height, screen.top, screen.bottom)});
}

}  // namespace kelm
