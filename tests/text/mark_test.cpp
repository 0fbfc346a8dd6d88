/*
 * Checks how a mark is ordered, when it counts as empty, when a cursor move drops it, and which
 * lines it repaints. Points are written as column first, then line.
 */
#include "text/mark.h"

#include <gtest/gtest.h>

#include "support/loose_document.h"

namespace kelm {
namespace {

TEST(Mark, IsPutInOrderByItsType) {
    EXPECT_EQ((Mark{{3, 5}, {10, 2}, MarkType::Column}.range()), (MarkRange{{3, 2}, {10, 5}}));
    EXPECT_EQ((Mark{{3, 5}, {10, 2}, MarkType::Cua}.range()), (MarkRange{{10, 2}, {3, 5}}));
}

TEST(Mark, OfOnePointIsNoneUnlessItIsALine) {
    LooseDocument document("ab|c");
    EXPECT_FALSE(document.endMarkAtCursor());
    document.markBlock(MarkType::Stream, {1, 0}, {1, 0});
    EXPECT_EQ(document.markType(), MarkType::None);
    // A line mark covers its whole line whatever the columns, so equal points still mark
    // something.
    document.markBlock(MarkType::Line, {1, 0}, {1, 0});
    EXPECT_TRUE(document.hasMark());
}

TEST(Mark, IsDroppedByACursorMoveAsTheOptionSays) {
    for (const auto& [type, keyDeleteMark, stays] : {std::tuple{MarkType::Stream, true, false},
                                                     {MarkType::Stream, false, true},
                                                     {MarkType::Cua, false, false}}) {
        LooseDocument document("abc");
        document.options.keyDeleteMark = keyDeleteMark;
        document.markBlock(type, {0, 0}, {2, 0});
        // Starts a new undo step, so that the undo below takes back the cursor move and the mark's
        // fate but not the marking itself.
        document.undoManager().beginGroup();
        document.cursorLine().cursorRight();
        EXPECT_EQ(document.hasMark(), stays);
        document.undoManager().undo();
        EXPECT_EQ(document.mark(), (Mark{{0, 0}, {2, 0}, type}));
    }
}

TEST(Mark, FollowsTheCursorAndRepaintsOnlyWhatItGains) {
    LooseDocument document("a\nb\nc\nd");
    document.setMarkType(MarkType::Column);
    document.beginMarkAtCursor();
    document.gotoLineColumn(2, 1);
    document.takeRepaintLines();
    document.cursorDown();
    EXPECT_EQ(document.takeRepaintLines(), (LineRange{2, 3}));
    document.cursorLine().cursorRight();
    // A step to the right widens the rectangle on each of its lines, so all four are repainted.
    EXPECT_EQ(document.takeRepaintLines(), (LineRange{0, 3}));

    document.gotoLastLine();
    EXPECT_TRUE(document.endMarkAtCursor());
    EXPECT_EQ(document.markRange(), (MarkRange{{0, 0}, {2, 4}}));
    EXPECT_EQ(document.lineCount(), 4);
}

}  // namespace
}  // namespace kelm
