#pragma once

#include "text/mark.h"
#include "view/scroller.h"

namespace kelm {

/// The scroller of an edit pane, whose steps are character cells: `posX` is the first visible
/// column and `posY` the first visible line. Scrolling never moves the cursor.
class PaneScroller : public Scroller {
public:
    using Scroller::Scroller;
    using Scroller::setMargin;

    /// The ranges follow these three at the next `updateRanges`.
    void setViewSize(Size size) { setGeometry(step(), size); }
    void setCellSize(Size size) { setGeometry(size, viewSize()); }
    void setExtent(int columns, int lines) { extent_ = {columns, lines}; }
    void updateRanges();

    Size cellSize() const { return step(); }

    /// How many whole cells the view holds; at least one.
    int visibleColumns() const;
    int visibleLines() const;

    /// The whole cells in view, as columns and lines of the document.
    Rect visibleCells() const;

    /// The furthest column that scrolling to the right can bring into view.
    int lastReachableColumn() const { return rangeX() + visibleColumns() - 1; }

    /// Scrolls just enough to show the cell, even one beyond the extent. True when it had to.
    bool ensureVisible(TextPoint cell);

    /// Puts the line in the middle of the view, as far as the range allows.
    void centreLine(int line);

    /// Centres the line, and brings `width` cells of it into view from a column on.
    void scrollIntoView(int column, int line, int width);

    /// The cell at a point of the client area; left of it and above it, the first visible one.
    TextPoint pointToCell(Point point) const;

    /// The top left corner of a cell in the client area.
    Point cellToClient(TextPoint cell) const;

private:
    void extendReach(TextPoint cell);

    TextPoint extent_;
    TextPoint reach_;  ///< The ranges let the view get to this cell, whatever the extent.
};

}  // namespace kelm
