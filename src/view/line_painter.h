#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"
#include "syntax/syntax_lexer.h"
#include "text/document.h"
#include "view/pane_scroller.h"

namespace kelm {

/// Paints an area of an edit pane, once. Each row is first laid out as coloured cells, with its
/// tabs expanded and its mark laid over them, and then drawn in as few runs as its colours allow.
class LinePainter {
public:
    LinePainter(Canvas& canvas, Rect area, const Document& document, SyntaxLexer& lexer,
                const PaneScroller& scroller, const Font& font);

    void paint();

private:
    void drawLine(int number);
    void layOutLine(const TextLine& line);
    void layOutRun(std::string_view text, Color color);
    void layOutMark(int number);
    void drawCells(int number);

    Canvas& canvas_;
    Rect area_;
    const Document& document_;
    SyntaxLexer& lexer_;
    const PaneScroller& scroller_;
    const Font& font_;

    ColumnRange columns_;  ///< What the area touches. The cells below begin at its start.
    std::string cells_;
    std::vector<Color> colors_;
    int column_ = 0;  ///< How far the line has been laid out.
};

}  // namespace kelm
