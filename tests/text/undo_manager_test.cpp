#include "text/undo_manager.h"

#include <gtest/gtest.h>

#include "support/loose_document.h"

namespace kelm {
namespace {

struct UndoManagerTest : testing::Test {
    void type(char character) {
        document.cursorLine().typeChar(character);
        history.beginGroup();
    }

    LooseDocument document{"a|b\ncd"};
    UndoManager& history = document.undoManager();
};

TEST_F(UndoManagerTest, TakesBackOneGroupAtATime) {
    type('1');
    document.enter();
    type('2');
    history.beginGroup();
    EXPECT_TRUE(history.undo());
    EXPECT_EQ(document.picture(), "a1|b\ncd");
    EXPECT_TRUE(history.undo());
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(history.undo());
}

TEST_F(UndoManagerTest, RedoesWhereTheChangeWasUndoneUntilTheTextChanges) {
    type('1');
    history.undo();
    document.gotoLineColumn(1, 2);
    document.markColumnBlock({0, 1}, {1, 1});
    document.clipboard.putText("x\r\n" + std::string(2000, 'x'), MarkType::Line);
    EXPECT_FALSE(document.paste());
    EXPECT_TRUE(history.redo());
    EXPECT_EQ(document.picture(), "a1|b\ncd");

    history.undo();
    type('2');
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(document.picture(), "a2|b\ncd");
}

TEST_F(UndoManagerTest, TakesBackMovesAndMarksStepByStep) {
    document.markBlock(MarkType::Stream, {0, 0}, {1, 1});
    history.beginGroup();
    const Mark mark = document.mark();
    document.cursorDown();
    history.beginGroup();
    ASSERT_FALSE(document.hasMark());
    EXPECT_FALSE(document.joinNextLine());
    history.beginGroup();

    EXPECT_TRUE(history.undo());
    EXPECT_EQ(document.picture(), "a|b\ncd");
    EXPECT_EQ(document.mark(), mark);
    EXPECT_TRUE(history.undo());
    EXPECT_FALSE(document.hasMark());
    EXPECT_FALSE(history.undo());
    EXPECT_TRUE(history.redo());
    EXPECT_EQ(document.mark(), mark);
}

TEST_F(UndoManagerTest, ARefusedEditLeavesNoStep) {
    type('1');
    document.clipboard.putText("x\r\n" + std::string(2000, 'x'), MarkType::Column);
    EXPECT_FALSE(document.paste());
    EXPECT_EQ(document.picture(), "a1|b\ncd");
    history.beginGroup();
    EXPECT_TRUE(history.undo());
    EXPECT_EQ(document.picture(), "a|b\ncd");
    EXPECT_FALSE(document.isModified());
}

TEST_F(UndoManagerTest, TakesBackALineThatWasMadeReal) {
    document.gotoLastLine();
    type('x');
    EXPECT_EQ(document.changeCount(), 2);
    history.undo();
    EXPECT_EQ(document.picture(), "a|b\ncd");
    EXPECT_FALSE(document.isModified());
    history.redo();
    EXPECT_EQ(document.picture(), "ab\ncd\n x|");
}

TEST_F(UndoManagerTest, CountsPastSixteenBits) {
    document.options.insertMode = false;
    for (int i = 0; i < 65536; ++i) {
        document.cursorLine().cursorToStart();
        type('x');
    }
    EXPECT_EQ(document.changeCount(), 65536);
    history.undo();
    EXPECT_EQ(document.changeCount(), 65535);
}

}  // namespace
}  // namespace kelm
