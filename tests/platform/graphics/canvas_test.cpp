/*
 * Paints into a probe pane on a test desktop and compares the pixels that come out, for text,
 * lines and the caret. The tests share the fixture's one maximized pane.
 */
#include <gmock/gmock.h>

#include "support/probe_windows.h"
#include "support/test_desktop.h"

namespace kelm {
namespace {

constexpr Color white{255, 255, 255};
constexpr Color black{};
constexpr Color red{255, 0, 0};

class Painting : public testing::Test {
protected:
    Painting() { frame.show(ShowMode::Normal); }

    // The pane keeps the painter for later repaints, so whatever the painter captures by reference
    // must outlive them.
    void paint(std::function<void(Canvas&)> painter) {
        pane.paint = std::move(painter);
        pane.invalidate();
    }

    TestDesktop desktop;
    ProbeFrame frame;
    ProbePane& pane = frame.open("a", ShowMode::Maximized).pane;
};

TEST_F(Painting, GlyphsStayOnTheCellGridAndControlCharactersShow) {
    const Font font({.face = "Courier"});
    const Size cell = font.cellSize();
    paint([&](Canvas& canvas) {
        // The letters stand in columns 0 and 60 and the control character in 62, with column 30
        // blank for comparison. Were glyph widths to stray from the cell width, the error would
        // have added up by column 60.
        canvas.drawCells({}, "m" + std::string(59, ' ') + "m \1", font, black);
    });
    const auto pixelsOfCell = [&](int column) {
        return desktop.pixelsIn(pane, Rect::at({column * cell.width, 0}, cell));
    };
    EXPECT_EQ(pixelsOfCell(0), pixelsOfCell(60));
    EXPECT_NE(pixelsOfCell(0), pixelsOfCell(30));
    EXPECT_NE(pixelsOfCell(62), pixelsOfCell(30));
}

TEST_F(Painting, LinesLeaveOutTheirVeryLastPixel) {
    paint([](Canvas& canvas) { canvas.drawLines({{2, 1}, {2, 0}, {0, 0}}, red); });
    // Pixels come row by row: the end point at 0,0 stays white, while the corner at 2,0 is drawn.
    EXPECT_THAT(desktop.pixelsIn(pane, {0, 0, 3, 2}),
                testing::ElementsAre(white, red, red, white, white, red));
}

TEST_F(Painting, TheCaretInvertsAndLeavesNoTraceWhenPixelsScroll) {
    pane.setCaretSize({2, 10});
    pane.moveCaret({20, 40});
    EXPECT_EQ(desktop.pixelAt(pane, {21, 45}), black);

    // The caret covers rows 40 to 49. If its inverted pixels moved with the rest, row 45 would
    // leave a black mark at row 25.
    pane.scrollPixels(Rect::at({}, pane.clientSize()), 0, -20);
    EXPECT_EQ(desktop.pixelAt(pane, {21, 25}), white);
    EXPECT_EQ(desktop.pixelAt(pane, {21, 45}), black);

    pane.setCaretVisible(false);
    EXPECT_EQ(desktop.pixelAt(pane, {21, 45}), white);
}

}  // namespace
}  // namespace kelm
