/*
 * Tests cursor movement, paging and scrolling. Small texts with the cursor drawn as a bar cover
 * moves inside the text, while a document larger than the pane covers those that depend on the
 * view. That document is opened once per test, and its scroller is kept by reference, so positions
 * read after a step are current. Points are column first, then line, both counted from 0.
 */
#include "commands/command_fixture.h"

#include <limits>

namespace kelm {
namespace {

using enum Command;

class Moving : public CommandFixture {
protected:
    static constexpr int lineCount = 300;

    /// Opens a document that is longer and wider than its pane.
    PaneScroller& openLarge() {
        std::string contents;
        for (int number = 0; number < lineCount; ++number) {
            contents += std::string(400, 'x') + '\n';
        }
        return open("large.txt", contents).pane().scroller();
    }

    TextPoint cursorAfter(const std::vector<Step>& steps) {
        perform(steps);
        return document().cursorPoint();
    }
};

TEST_F(Moving, WithinTheText) {
    // Columns are counted on screen, not in characters: after the tab the cursor is in column 3,
    // so Down lands behind bcd. The bookmark case returns to the start of its line, not to the
    // column where it was dropped.
    check({
        {"keeps the column", "\t|a\nbcdef", {Keys{"Down"}}, "\ta\nbcd|ef"},
        {"past the last line", "|a", {Keys{"Ctrl+PgDown"}}, "a\n|"},
        {"middle of the line", "|abcde", {MoveLineCenter}, "ab|cde"},
        {"middle of the document", "|a\nb\nc", {MoveDocumentCenter}, "a\n|b\nc"},
        {"first of the next line", "|a\n  b", {MoveLineDownAndFirst}, "a\n  |b"},
        {"last of the line before", "abc\n|d", {MoveLineUpAndLast}, "abc|\nd"},
        {"middle of a word", "\t|abcde", {MoveWordCenter}, "\tab|cde"},
        {"ends of a word", "a b|cd", {MoveWordStart, MoveWordEnd}, "a bcd|"},
        {"by words", "|ab cd ef", {Keys{"Ctrl+Right Ctrl+Right Ctrl+Left"}}, "ab |cd ef"},
        {"to the partner", "|{ (\n) }", {BraceMatch}, "{ (\n) |}"},
        {"to a bookmark", "a\nb|c", {BookMarkDrop3, MoveLineUp, BookMarkGoto3}, "a\n|bc"},
    });
}

TEST_F(Moving, SaysWhyItCannot) {
    openWithCursor("a |) b");
    EXPECT_EQ(statusAfter(MoveWordEnd), textOf(Text::NotOverWord));
    EXPECT_EQ(statusAfter(BraceMatch), textOf(Text::BraceNotFound));
    EXPECT_EQ(statusAfter(BraceMatchForward), textOf(Text::BraceNotOpening));
    EXPECT_EQ(statusAfter(BookMarkGoto4), textOf(Text::BookmarkNotSet));
    // Every refused command must leave the cursor where it was, besides giving its reason.
    EXPECT_EQ(textWithCursor(), "a |) b");
}

TEST_F(Moving, PagesKeepTheCursorInItsRow) {
    const PaneScroller& scroller = openLarge();
    const TextPoint down = cursorAfter({Keys{"Down Down PgDown"}});
    EXPECT_GT(scroller.posY(), 0);
    // Two Downs put the cursor in row 2 of the view, and paging moves view and cursor together.
    EXPECT_EQ(down.line, scroller.posY() + 2);
    EXPECT_EQ(cursorAfter({MovePageUp}).line, 2);
    // The view is already at the top, so a further page moves the cursor itself to the first line.
    EXPECT_EQ(cursorAfter({MovePageUp}).line, 0);
    EXPECT_EQ(cursorAfter({MoveDocumentEnd, MoveLineUp, MovePageDown}).line, lineCount);

    const TextPoint right = cursorAfter({MoveDocumentStart, MoveLineRight, MovePageRight});
    EXPECT_GT(scroller.posX(), 0);
    EXPECT_EQ(right.column, scroller.posX() + 1);
}

TEST_F(Moving, RightGoesNoFurtherThanTheViewScrolls) {
    PaneScroller& scroller = open("short.txt", "ab\n").pane().scroller();
    // An excessive target is cut to the furthest scroll position, which is read here and then
    // compared with where the cursor keys stop.
    scroller.scrollTo(std::numeric_limits<int>::max(), 0);
    const int furthest = scroller.posX();
    scroller.scrollTo(0, 0);

    std::string presses;
    for (int press = 0; press < 400; ++press)
        presses += "Right ";
    // The cursor may go beyond the end of the text, up to the last visible column of the furthest
    // view.
    EXPECT_EQ(cursorAfter({Keys{presses}}).column, furthest + scroller.visibleColumns() - 1);
    EXPECT_EQ(scroller.posX(), furthest);
    scroller.scrollTo(std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(scroller.posX(), furthest);
}

TEST_F(Moving, AtTheLastColumnOfALineTheCursorStaysPut) {
    open("long.txt", std::string(1000, 'a') + '\n');
    const int last = TextLine::maxLength;
    std::string presses = "End";
    for (int press = 0; press < 40; ++press)
        presses += " Right";
    // End reaches column 1000, and the 40 presses must be enough to get from there to the longest
    // line allowed. The loop relies on starting at that column.
    ASSERT_EQ(cursorAfter({Keys{presses}}).column, last);

    for (const Step& step : {Step{Keys{"Right"}}, Step{Keys{"Shift+Right"}}, Step{ScrollLineRight},
                             Step{MovePageRight}, Step{MoveLineRightEdge}}) {
        EXPECT_EQ(cursorAfter({step}).column, last);
    }
}

TEST_F(Moving, PageUpWithTheCursorScrolledOutOfSightStaysAtTheTop) {
    openLarge().scrollTo(0, 100);
    EXPECT_EQ(cursorAfter({MovePageUp}).line, 0);
}

TEST_F(Moving, ScrollingPlacesTheCursorLine) {
    const PaneScroller& scroller = openLarge();
    const int lines = scroller.visibleLines();
    perform({MoveDocumentCenter, ScrollLinePageStart});
    EXPECT_EQ(scroller.posY(), 150);
    run(ScrollLinePageCenter);
    EXPECT_EQ(scroller.posY(), 150 - lines / 2);
    run(ScrollLinePageEnd);
    EXPECT_EQ(scroller.posY(), 150 - lines + 1);
    EXPECT_EQ(cursorAfter({ScrollLineUp}).line, 149);
    EXPECT_EQ(scroller.posY(), 150 - lines);
}

TEST_F(Moving, RepeatedEndGoesFurtherUntilSomethingComesBetween) {
    const int lastRow = openLarge().visibleLines() - 1;
    EXPECT_EQ(cursorAfter({MoveDocumentEndEx}), (TextPoint{400, 0}));
    // Repeats advance from the end of the line to the bottom of the view and then the end of the
    // document. Any other command between them, even one that moves nothing, starts again at the
    // line; so does typing, which here makes it 401 long.
    EXPECT_EQ(cursorAfter({SoundOk, MoveDocumentEndEx}), (TextPoint{400, 0}));
    EXPECT_EQ(cursorAfter({Typed{"y"}, MoveDocumentEndEx}), (TextPoint{401, 0}));
    EXPECT_EQ(cursorAfter({MoveDocumentEndEx}), (TextPoint{400, lastRow}));
    EXPECT_EQ(cursorAfter({MoveDocumentEndEx}), (TextPoint{0, lineCount}));
    EXPECT_EQ(cursorAfter({MoveDocumentStartEx, MoveDocumentStartEx, MoveDocumentStartEx}),
              (TextPoint{0, 0}));
}

}  // namespace
}  // namespace kelm
