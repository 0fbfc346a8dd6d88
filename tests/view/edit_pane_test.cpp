/*
 * Checks how the edit pane scrolls, follows the cursor and answers the mouse. Input goes through
 * the simulated desktop or straight to the scroller, and the results are read back as cell
 * positions, marks in the document and the caret position reported to the shell. Cells are counted
 * from zero with the column first, while gotoLineColumn() takes the line first.
 */
#include <gmock/gmock.h>

#include "view/view_fixture.h"

namespace kelm {
namespace {

struct EditPaneTest : ViewFixture {
    // Steps one pixel in from the cell's corner, so that the point lies inside the cell and not on
    // the border with its neighbours.
    Point pointAt(TextPoint cell) {
        const Point corner = scroller().cellToClient(cell);
        return {corner.x + 1, corner.y + 1};
    }

    bool isCursorVisible() {
        const TextPoint cursor = document().cursorPoint();
        return scroller().visibleCells().contains({cursor.column, cursor.line});
    }

    void drag(TextPoint from, TextPoint to) {
        desktop.mousePress(pane(), pointAt(from));
        desktop.mouseMove(pane(), pointAt(to));
        desktop.mouseRelease(pane(), pointAt(to));
    }
};

TEST_F(EditPaneTest, PagesStopAtTheEndsAndTheThumbReachesAnyLine) {
    open(numberedLines(70000));
    EXPECT_FALSE(scroller().scrollVertical(ScrollCode::PageUp));
    EXPECT_TRUE(scroller().scrollVertical(ScrollCode::PageDown));
    // A page keeps about one line of the previous one in view.
    EXPECT_NEAR(scroller().posY(), scroller().visibleLines() - 1, 1);

    // 66000 is more than 16 bits can hold (65535), so a position cut down to that width would land
    // on the wrong line.
    scroller().scrollVertical(ScrollCode::ThumbTrack, 66000);
    EXPECT_EQ(scroller().posY(), 66000);
    scroller().scrollVertical(ScrollCode::Bottom);
    EXPECT_TRUE(scroller().visibleCells().contains({0, 69999}));
    EXPECT_FALSE(scroller().scrollVertical(ScrollCode::PageDown));
}

TEST_F(EditPaneTest, ScrollsJustEnoughToShowTheCursorWhereverItIs) {
    // The 70 tabs reach column 280 and the x fills it, so column 281 is the end of the line. The
    // second cursor stands far to the right of its text, on the row after the last newline.
    open(std::string(70, '\t') + "x\n" + numberedLines(99));
    for (const TextPoint cursor : {TextPoint{281, 0}, {900, 100}}) {
        moveCursor(cursor);
        // The right edge is exclusive, so the cursor sits in the last visible column and the pane
        // has scrolled no further than needed.
        EXPECT_EQ(scroller().visibleCells().right, cursor.column + 1);
        EXPECT_TRUE(isCursorVisible());
        EXPECT_EQ(shell.shownPosition, cursor);
    }
    moveCursor({5, 20});
    // Coming back up and left, the least scrolling puts the cursor in the top left cell.
    EXPECT_EQ(scroller().position(), (Point{5, 20}));
}

TEST_F(EditPaneTest, BringsAMatchIntoViewWithoutMovingTheCursor) {
    open(numberedLines(50) + std::string(300, 'x') + "\n" + numberedLines(50));
    const int top = 50 - scroller().visibleLines() / 2;
    const int left = 200 - scroller().visibleColumns() / 2;
    // Column 200 is centred. Column 205 is then already in view and must not move the pane, and
    // for column 3 the first column stops at 0 instead of going negative.
    for (const auto& [column, firstColumn] : {std::pair{200, left}, {205, left}, {3, 0}}) {
        pane().scrollIntoView(column, 50, 4);
        desktop.settle();
        EXPECT_EQ(scroller().position(), (Point{firstColumn, top}));
    }
    EXPECT_EQ(document().cursorPoint(), TextPoint{});
}

TEST_F(EditPaneTest, CentresALineChosenBeforeTheWindowHasItsSize) {
    openHidden(numberedLines(500));
    document().gotoLineColumn(200, 0);
    // The pane has no final size yet, so the request has to be kept until the window is shown and
    // laid out.
    pane().centreCursorLine();
    window->show(ShowMode::Maximized);
    desktop.settle();
    // Without a real height the comparison below would prove little, as half of almost no lines is
    // about 0.
    EXPECT_GT(scroller().visibleLines(), 10);
    EXPECT_EQ(scroller().posY(), 200 - scroller().visibleLines() / 2);
}

TEST_F(EditPaneTest, TheWheelTakesTheCursorAlongButSparesTheText) {
    open(numberedLines(100));
    moveCursor({2, 0});
    mark(MarkType::Cua, {0, 0}, {2, 0});
    desktop.wheel(pane(), -2);
    EXPECT_GT(scroller().posY(), 0);
    // The cursor keeps its column and moves down to the first visible row.
    EXPECT_EQ(document().cursorPoint(), (TextPoint{2, scroller().posY()}));
    EXPECT_EQ(shell.shownPosition, document().cursorPoint());

    desktop.wheel(pane(), -50);
    EXPECT_TRUE(isCursorVisible());
    EXPECT_FALSE(document().hasMark()) << "typing would replace a block out of sight";
    EXPECT_EQ(document().lineCount(), 100);
    EXPECT_FALSE(document().isModified());
}

TEST_F(EditPaneTest, DraggingMarksAndTheModifiersChooseHow) {
    open(numberedLines(10));
    drag({1, 1}, {4, 3});
    EXPECT_EQ(document().markType(), MarkType::Column);
    EXPECT_EQ(document().markRange(), (MarkRange{{1, 1}, {4, 3}}));
    desktop.keyDown("Shift");
    drag({4, 5}, {1, 2});
    EXPECT_EQ(document().markType(), MarkType::Stream);
    desktop.keyDown("Ctrl");
    // A drag that ends in the cell where it began is enough to mark a line. Shift is still down
    // here, so Shift with Ctrl selects line marks.
    drag({2, 7}, {2, 7});
    EXPECT_EQ(document().markType(), MarkType::Line);
    desktop.keyUp("Ctrl");
    desktop.keyUp("Shift");

    desktop.click(pane(), pointAt({3, 9}));
    EXPECT_FALSE(document().hasMark());
    EXPECT_EQ(shell.shownPosition, (TextPoint{3, 9}));
    // Undo brings back the mark that the click removed, but as a finished one that later cursor
    // moves do not extend.
    document().undoManager().undo();
    EXPECT_EQ(document().markType(), MarkType::Line);
    EXPECT_FALSE(document().isMarking());
}

TEST_F(EditPaneTest, DraggingPastTheEdgeKeepsScrollingUntilTheButtonIsUp) {
    open(numberedLines(500));
    // The point lies 30 pixels below the pane, so scrolling must go on although the mouse no
    // longer moves.
    const Point below{40, pane().clientSize().height + 30};
    desktop.mousePress(pane(), pointAt({0, 1}));
    desktop.mouseMove(pane(), below);
    ASSERT_TRUE(desktop.waitUntil([&] { return scroller().posY() >= 18; }));
    // The pane scrolls six lines at a time, so after at least three steps it stands on a multiple
    // of 6.
    EXPECT_EQ(scroller().posY() % 6, 0);

    desktop.mouseRelease(pane(), below);
    EXPECT_FALSE(document().isMarking());
    EXPECT_EQ(document().markLines(), (LineRange{1, document().cursorLineIndex()}));
    EXPECT_TRUE(isCursorVisible());
}

TEST_F(EditPaneTest, TheDoubleClickAndTheContextMenuRunHandlers) {
    open("some words\n");
    desktop.doubleClick(pane(), pointAt({6, 0}));
    EXPECT_EQ(document().cursorPoint(), (TextPoint{6, 0}));

    mark(MarkType::Stream, {0, 0}, {4, 0});
    // The choice is registered before the right click, because it has to run while the menu is
    // open.
    desktop.whenMenuOpens([&] { desktop.chooseItem("Upper case"); });
    desktop.click(pane(), pointAt({1, 0}), MouseButton::Right);
    EXPECT_THAT(shell.handled,
                testing::ElementsAre(Command::MarkWordCurrent, Command::MarkCaseUpper));
    // The shell only records commands, so the mark can be lost only through the right click
    // itself, which must spare it.
    EXPECT_TRUE(document().hasMark());
}

}  // namespace
}  // namespace kelm
