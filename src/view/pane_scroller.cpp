/*
 * Converts between character cells and pixels, and decides how far a pane may scroll.
 * `updateRanges` joins the document's extent with `reach_`, the furthest cell asked for; requests
 * beyond the extent raise the reach before they scroll, since `scrollTo` clamps to the range.
 */
#include "view/pane_scroller.h"

#include <algorithm>

namespace kelm {

void PaneScroller::updateRanges() {
    const int columns = extent_.column > pageX() ? extent_.column - pageX() / 2 : 0;
    // With 100 lines and a page of 39, the range is 61, which leaves one blank row below the text
    // in a view of 40.
    const int lines = std::max(extent_.line - pageY(), 0);
    // The line reach is capped by the extent, so it cannot hold the range open after lines are
    // deleted.
    setRange(std::max(columns, reach_.column - visibleColumns() + 1),
             std::max(lines, std::min(reach_.line, extent_.line) - visibleLines() + 1));
}

int PaneScroller::visibleColumns() const {
    // The minimum of one also keeps the lower bounds in `ensureVisible` from exceeding the upper
    // ones.
    return std::max(viewSize().width / cellSize().width, 1);
}

int PaneScroller::visibleLines() const {
    return std::max(viewSize().height / cellSize().height, 1);
}

Rect PaneScroller::visibleCells() const {
    return Rect::at(position(), {visibleColumns(), visibleLines()});
}

bool PaneScroller::ensureVisible(TextPoint cell) {
    const bool hasView = viewSize().width > 0 && viewSize().height > 0;
    if (!hasView || visibleCells().contains({cell.column, cell.line})) return false;
    extendReach(cell);
    scrollTo(std::clamp(posX(), cell.column - visibleColumns() + 1, cell.column),
             std::clamp(posY(), cell.line - visibleLines() + 1, cell.line));
    return true;
}

void PaneScroller::centreLine(int line) {
    scrollTo(posX(), line - visibleLines() / 2);
}

void PaneScroller::scrollIntoView(int column, int line, int width) {
    const int end = column + width;
    int firstColumn = posX();
    // Text that fits into a view from column 0 is shown from there.
    if (end < visibleColumns()) {
        firstColumn = 0;
    } else if (end >= visibleCells().right) {
        firstColumn = column - visibleColumns() / 2;
    }
    extendReach({end, line});
    scrollTo(firstColumn, line - visibleLines() / 2);
}

TextPoint PaneScroller::pointToCell(Point point) const {
    return {posX() + std::max(point.x / cellSize().width, 0),
            posY() + std::max(point.y / cellSize().height, 0)};
}

Point PaneScroller::cellToClient(TextPoint cell) const {
    return {(cell.column - posX()) * cellSize().width + margin().x,
            (cell.line - posY()) * cellSize().height + margin().y};
}

void PaneScroller::extendReach(TextPoint cell) {
    reach_ = {std::max(reach_.column, cell.column), std::max(reach_.line, cell.line)};
    updateRanges();
}

}  // namespace kelm
