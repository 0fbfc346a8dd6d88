/*
 * Paints rows in layers: the area's background, then for each row the mark's background, then the
 * glyphs. `layOutLine` fills `cells_` and `colors_` for one row, `layOutMark` recolours the marked
 * part, and `drawCells` sends the result to the canvas. The two buffers are reused from row to
 * row, so these steps must run in that order for each line.
 */
#include "view/line_painter.h"

#include <algorithm>

namespace kelm {
namespace {

/// A glyph may lean into its neighbour's cell, and the margin shifts every cell a little.
ColumnRange columnsAround(Rect area, const PaneScroller& scroller) {
    // With cells 8 wide and the view at column 0, an area from x 80 to 160 gives columns 8 up to
    // but not including 22. Nothing left of the first visible column is taken in.
    return {std::max(scroller.pointToCell(area.origin()).column - 2, scroller.posX()),
            scroller.pointToCell({area.right, area.top}).column + 2};
}

}  // namespace

LinePainter::LinePainter(Canvas& canvas, Rect area, const Document& document, SyntaxLexer& lexer,
                         const PaneScroller& scroller, const Font& font)
    : canvas_(canvas),
      area_(area),
      document_(document),
      lexer_(lexer),
      scroller_(scroller),
      font_(font),
      columns_(columnsAround(area, scroller)),
      cells_(columns_.end - columns_.start, ' '),
      colors_(cells_.size()) {}

void LinePainter::paint() {
    canvas_.fillRect(area_, lexer_.slotColor(ColorSlot::Background));
    const int first = scroller_.pointToCell(area_.origin()).line;
    // The bottom edge is exclusive. With rows 16 high, an area ending at 160 stops at row 9, not
    // 10.
    const int last = scroller_.pointToCell({area_.left, area_.bottom - 1}).line;
    for (int number = first; number <= last; ++number) {
        const int top = scroller_.cellToClient({0, number}).y;
        if (canvas_.needsPaint({area_.left, top, area_.right, top + scroller_.cellSize().height})) {
            drawLine(number);
        }
    }
}

void LinePainter::drawLine(int number) {
    layOutLine(document_.lineAt(number));
    layOutMark(number);
    drawCells(number);
}

void LinePainter::layOutLine(const TextLine& line) {
    std::ranges::fill(cells_, ' ');
    column_ = 0;

    // A line that starts inside a comment is coloured as one up to the closing index, or to its
    // end if the comment stays open. The lexer sees just the remainder.
    const int commentEnd =
        line.startDepth() > 0 ? line.commentCloseIndex().value_or(line.length()) : 0;
    layOutRun(line.text().substr(0, commentEnd), lexer_.slotColor(ColorSlot::Comment));

    lexer_.setText(line.text().substr(commentEnd));
    // Text beyond the right edge needs no tokens.
    while (column_ < columns_.end) {
        const Token token = lexer_.nextToken();
        if (token.kind == TokenKind::EndOfLine) break;
        layOutRun(token.text, lexer_.tokenColor(token.kind));
    }
}

void LinePainter::layOutRun(std::string_view text, Color color) {
    for (const char character : text) {
        if (character == '\t') {
            // The skipped cells stay blank from the fill, yet the column must advance even outside
            // the painted range, or later text would shift.
            column_ = document_.nextTabStop(column_);
            continue;
        }
        if (columns_.start <= column_ && column_ < columns_.end) {
            cells_[column_ - columns_.start] = character;
            colors_[column_ - columns_.start] = color;
        }
        ++column_;
    }
}

void LinePainter::layOutMark(int number) {
    if (!document_.hasMark()) return;
    const ColumnRange marked = document_.mark().columnsOn(number);
    const int start = std::max(marked.start, columns_.start);
    // A mark on columns 5 to 12 in a range starting at 8 leaves 4 cells; zero or less means that
    // it lies outside.
    const int count = std::min(marked.end, columns_.end) - start;
    if (count <= 0) return;

    const Size cell = scroller_.cellSize();
    canvas_.fillRect(
        Rect::at(scroller_.cellToClient({start, number}), {count * cell.width, cell.height}),
        lexer_.slotColor(ColorSlot::MarkingBackground));
    std::fill_n(colors_.begin() + (start - columns_.start), count,
                lexer_.slotColor(ColorSlot::MarkingText));
}

// Blanks need no ink, so a run goes on across them while the next glyph has the same colour. "a
// b" in one colour is one call of four cells; in two colours it is two calls, the second at column
// 3. Colours are read just at non-blank cells, so stale entries under untouched blanks do no harm.
void LinePainter::drawCells(int number) {
    const std::string_view cells = cells_;
    for (auto start = cells.find_first_not_of(' '); start != cells.npos;) {
        const Color color = colors_[start];
        auto end = start;
        auto next = start;
        while (next != cells.npos && colors_[next] == color) {
            end = next + 1;
            next = cells.find_first_not_of(' ', end);
        }
        const int column = columns_.start + static_cast<int>(start);
        canvas_.drawCells(scroller_.cellToClient({column, number}),
                          cells.substr(start, end - start), font_, color);
        start = next;
    }
}

}  // namespace kelm
