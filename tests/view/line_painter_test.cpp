/*
 * Checks what the line painter puts on the screen by reading pixels back from the simulated
 * desktop. Cells are turned into letters for the colour slot they show, so that a painted row can
 * be compared with a short string. Other tests compare the screen after a partial update with the
 * same screen after a full repaint, which reveals pixels left behind. Both ways hide the caret and
 * let pending painting finish before they read.
 */
#include <algorithm>

#include "syntax/profile_files.h"
#include "syntax/syntax_lexer.h"
#include "view/view_fixture.h"

namespace kelm {
namespace {

struct LinePainterTest : ViewFixture {
    /// The slots in their order: background, comment, plain, keyword, marking (twice), number,
    /// directive, string, symbol.
    static constexpr std::string_view slotLetters = " cpk#mndsy";

    /// On black, with colours of which none is a shade of another.
    LinePainterTest() { colorTable.setScheme({8, 2, 3, 0, 14, 4, 7, 6, 5, 4}); }

    std::vector<Color> screen() {
        // A visible caret would add pixels that differ from one reading to the next.
        pane().setCaretVisible(false);
        desktop.settle();
        return desktop.pixelsIn(pane(), Rect::at({}, pane().clientSize()));
    }

    /// What the first cells of a line look like: '#' when marked, else the letter of their ink.
    std::string rowOf(int line, int columns) {
        pane().setCaretVisible(false);
        desktop.settle();
        std::string row;
        for (int column = 0; column < columns; ++column) {
            const Rect cell =
                Rect::at(scroller().cellToClient({column, line}), scroller().cellSize());
            row += letterOf(desktop.pixelsIn(pane(), cell));
        }
        return row;
    }

    // Needs at least one pixel. The first one, in the cell's corner, is taken as the background
    // and decides whether the cell is marked.
    char letterOf(const std::vector<Color>& pixels) const {
        const auto colorOf = [&](char letter) {
            return palette[colorTable.scheme()[slotLetters.find(letter)]].color;
        };
        if (pixels.front() == colorOf('#')) return '#';
        // On black the brightest pixel is the one nearest to the pure ink; in a blank cell it is
        // black itself, which matches the letter ' '.
        const Color ink = std::ranges::max(
            pixels, {}, [](Color color) { return color.red + color.green + color.blue; });
        // Smoothed edges can leave even the brightest pixel short of full strength, so each
        // channel is rounded to 0 or 255: 200 becomes 255 and 40 becomes 0. The colours compared
        // must therefore consist of such channels.
        const auto full = [](int part) { return static_cast<std::uint8_t>(part > 96 ? 255 : 0); };
        for (const char letter : std::string_view(" cpkndsy")) {
            if (colorOf(letter) == Color{full(ink.red), full(ink.green), full(ink.blue)}) {
                return letter;
            }
        }
        return '?';
    }

    /// Nothing on the screen is left over from an earlier state.
    void expectScreenIsFresh() {
        // Must be read before invalidate(), which repaints everything and would wipe out the
        // traces sought.
        const std::vector<Color> shown = screen();
        pane().invalidate();
        EXPECT_TRUE(screen() == shown);
    }
};

TEST_F(LinePainterTest, ColoursTokensAndExpandsTabs) {
    open("#if\tint H[80] \"H\tH\" //H\n/*H\nH*/H\n");
    // The tab inside the string begins at column 16, already a tab stop, and so takes the four
    // columns up to 20.
    EXPECT_EQ(rowOf(0, 28), "ddd kkk pynny ss    ss ccc  ");
    EXPECT_EQ(rowOf(2, 5), "cccp ");
}

TEST_F(LinePainterTest, TypingOpensAndClosesABlockComment) {
    open("\nint\nH*/H\nint\n");
    desktop.type("/*");
    EXPECT_EQ(rowOf(1, 3) + rowOf(2, 4) + rowOf(3, 3), "ccccccpkkk");
    desktop.type("*/");
    EXPECT_EQ(rowOf(1, 3) + rowOf(2, 4) + rowOf(3, 3), "kkkpccpkkk");
}

TEST_F(LinePainterTest, ShowsTheThreeMarks) {
    open("HHHHH\nH\nHHHHH\nHH\n");
    const std::pair<MarkType, std::string_view> cases[] = {
        {MarkType::Line, "######|######|######|pp    |"},
        {MarkType::Stream, "pppp##|######|##ppp |pp    |"},
        {MarkType::Column, "pp##p |p ##  |pp##p |pp    |"},
    };
    for (const auto& [type, expected] : cases) {
        mark(type, {4, 0}, {2, 2});
        std::string rows;
        for (int line = 0; line < 4; ++line) {
            rows += rowOf(line, 6) + "|";
        }
        EXPECT_EQ(rows, expected);
    }
    mark(MarkType::Line, {0, 3}, {0, 3});
    EXPECT_EQ(rowOf(0, 6), "ppppp ");
    const int top = scroller().cellToClient({0, 3}).y;
    // A line mark reaches the right edge of the pane, but leaves the first pixels on the left in
    // the background colour.
    EXPECT_EQ(desktop.pixelAt(pane(), {pane().clientSize().width - 1, top}), palette[14].color);
    EXPECT_EQ(desktop.pixelAt(pane(), {0, top}), palette[8].color) << "the margin";
}

TEST_F(LinePainterTest, ScrollingAndEditingLeaveNoStalePixels) {
    std::string text;
    for (int line = 0; line < 100; ++line) {
        text += std::string(line % 7, 'W') + "\"a\tb\"\tif\t" + std::string(90, 'M') + "\tend\n";
    }
    open(text);
    mark(MarkType::Column, {3, 2}, {70, 30});
    // Takes in steps of one column, diagonal moves both ways and a long jump, so that shifted
    // pixels as well as freshly painted ones are compared.
    for (const Point position : {Point{1, 0}, {2, 0}, {7, 3}, {6, 2}, {40, 60}, {39, 61}}) {
        scroller().scrollTo(position.x, position.y);
        expectScreenIsFresh();
    }
    // Splitting the last visible line pushes the cursor below the view, so one update has to
    // handle both the edit and the scrolling.
    moveCursor({0, scroller().visibleCells().bottom - 1});
    document().enter();
    pane().updateAfterEdit();
    expectScreenIsFresh();
}

TEST_F(LinePainterTest, LeaningGlyphsLeaveNothingAtTheLeftEdge) {
    configuration.fontSettings().logFont.italic = true;
    configuration.fontSettings().logFont.height = -24;
    // The fonts are built from the settings above, so this must follow them and come before the
    // window opens.
    configuration.createFonts();
    std::string text;
    for (int line = 0; line < 100; ++line)
        text += std::string(line % 3, ' ') + "_jW_jW" + std::string(200, 'M') + "\n";
    open(text);
    for (const Point position : {Point{0, 1}, {1, 1}, {3, 1}, {2, 1}, {0, 0}}) {
        // Finishes pending painting, so that the scroll below starts from a complete picture.
        screen();
        scroller().scrollTo(position.x, position.y);
        expectScreenIsFresh();
    }
}

TEST_F(LinePainterTest, AKeyRepaintsOnlyItsRow) {
    open("H\nH\nH\n");
    moveCursor({1, 1});
    // All rows must be painted in the old colours before the swap, or a late repaint would look
    // like one caused by the key.
    desktop.settle();
    // Plain text changes colour unannounced, so each row shows whether it was painted since.
    ColorScheme scheme = colorTable.scheme();
    std::swap(scheme[slotLetters.find('p')], scheme[slotLetters.find('k')]);
    colorTable.setScheme(scheme);
    desktop.type("H");
    // Rows 0 and 2 keep the old plain colour, which now reads as k; the edited row is painted anew
    // and reads as p.
    EXPECT_EQ(rowOf(0, 2) + rowOf(1, 2) + rowOf(2, 2), "k ppk ");
}

TEST_F(LinePainterTest, TakesUpANewProfileAndOutlivesADroppedOne) {
    open("def int\n", "a.py");
    ExtensionProfile profile;
    profile.setKeywords({"def"});
    ASSERT_TRUE(profile.save(profileFilePath(configuration, "py"), reporter));
    // Saving a profile does not change an open pane, which goes on colouring int and not def.
    EXPECT_EQ(rowOf(0, 7), "ppp kkk");

    pane().chooseProfile(window->fileName());
    // Nothing is painted between the two calls, so the row is first read after the table has
    // dropped the profile the pane uses.
    colorTable.dropProfile("py");
    EXPECT_EQ(rowOf(0, 7), "kkk ppp");
}

}  // namespace
}  // namespace kelm
