/*
 * Exercises undo and redo on small documents: what makes a step, when redo is lost, how marks and
 * the cursor come back, and what is left when memory runs out. Changes gather in the open group
 * until beginGroup closes it, and undo takes back a whole group. The fixture's type closes the
 * group after its character, so changes made just before it share its step. Results are compared
 * through the picture, the modified state and the change count.
 */
#include "text/undo_manager.h"

#include <gtest/gtest.h>

#include "support/allocation_budget.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

struct UndoManagerTest : testing::Test {
    void type(char character) {
        document.cursorLine().typeChar(character);
        history.beginGroup();
    }

    // Has to stay declared before history, which is bound to this document's manager during
    // construction.
    LooseDocument document{"a|b\ncd"};
    UndoManager& history = document.undoManager();
};

TEST_F(UndoManagerTest, TakesBackOneGroupAtATime) {
    type('1');
    document.enter();
    type('2');
    // type has already closed the group, and this second call must not add an empty step: the next
    // undo takes back the line break and the 2 together.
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
    // Moving the cursor, marking a block and a refused paste change no text, so redo keeps its
    // step and returns to where the 1 was typed.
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
    // The move down dropped the mark. The cursor is now on the last line, with nothing to join, so
    // the failed join adds no step.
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
    // A paste refused for its row of 2000 characters must not leave the x of its first row behind,
    // nor a step that undo would spend on nothing.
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
    // One character typed below the text counts as two changes, yet undoing its single group takes
    // back both.
    EXPECT_EQ(document.changeCount(), 2);
    history.undo();
    EXPECT_EQ(document.picture(), "a|b\ncd");
    EXPECT_FALSE(document.isModified());
    history.redo();
    EXPECT_EQ(document.picture(), "ab\ncd\n x|");
}

/// Every allocation of each edit fails in turn: the edit is then done whole, after waiting for
/// memory, or not at all.
TEST(UndoManagerMemory, TakesBackWholeAnEditThatRunsOutOfMemory) {
    using enum MarkType;
    using Edit = std::function<void(LooseDocument&)>;
    const auto mark = [](MarkType type, TextPoint from, TextPoint to) {
        return [=](LooseDocument& document) { document.markBlock(type, from, to); };
    };
    const Edit paste = [](LooseDocument& document) {
        document.clipboard.putText("1\r\n2\r\n3\r\n", Line);
        document.paste();
    };
    const ScratchDirectory directory;
    const std::string inserted = directory.write("inserted", "one\ntwo\n");
    // before prepares the document without a limit on memory; only edit runs on the budget.
    // Preparation that changes text closes its own group, so taking back a failed edit cannot take
    // the preparation with it.
    const struct {
        const char* name;
        Edit before;
        Edit edit;
        const char* after;
    } cases[] = {
        {"paste", {}, paste, "1\n2\n3\nabc\nde\nfgh"},
        {"line delete", mark(Line, {0, 0}, {0, 1}), [](auto& d) { d.deleteMark(); }, "fgh"},
        {"column delete", mark(Column, {1, 0}, {2, 2}), [](auto& d) { d.deleteMark(); },
         "ac\nd\nfh"},
        {"case", mark(Stream, {1, 0}, {2, 2}), [](auto& d) { d.changeMarkCase(CaseChange::Upper); },
         "aBC\nDE\nFGh"},
        {"indent", mark(Line, {0, 0}, {0, 2}), [](auto& d) { d.shiftMark(2, false); },
         "  abc\n  de\n  fgh"},
        {"outdent",
         [&](auto& d) {
             mark(Line, {0, 0}, {0, 2})(d);
             d.shiftMark(2, false);
             d.undoManager().beginGroup();
         },
         [](auto& d) { d.shiftMark(-2, false); }, "abc\nde\nfgh"},
        {"insert file", {}, [&](auto& d) { d.insertFile(inserted, 1); }, "abc\none\ntwo\nde\nfgh"},
        {"undo",
         [&](auto& d) {
             mark(Line, {0, 0}, {0, 1})(d);
             d.deleteMark();
             d.undoManager().beginGroup();
         },
         [](auto& d) { d.undoManager().undo(); }, "abc\nde\nfgh"},
        {"redo",
         [&](auto& d) {
             paste(d);
             d.undoManager().beginGroup();
             d.undoManager().undo();
         },
         [](auto& d) { d.undoManager().redo(); }, "1\n2\n3\nabc\nde\nfgh"},
    };
    for (const auto& [name, before, edit, after] : cases) {
        int givenUp = 0;
        // Each pass grants one allocation more, so the failure moves through the edit point by
        // point. The loop ends with the first pass whose budget was enough.
        for (long allocations = 0;; ++allocations) {
            LooseDocument document("abc\nde\nfgh");
            if (before) before(document);
            const std::string text = document.text();
            const auto changeCount = document.changeCount();
            const AllocationBudget budget(allocations);
            edit(document);
            document.undoManager().beginGroup();
            if (document.text() == text) {
                ++givenUp;
                EXPECT_EQ(budget.timesHandled(), 1) << name;
                EXPECT_EQ(document.changeCount(), changeCount) << name;
            } else {
                EXPECT_EQ(document.text(), after) << name << " " << allocations;
                EXPECT_LE(budget.timesHandled(), 1) << name;
            }
            if (!budget.ranOut()) break;
        }
        EXPECT_GT(givenUp, 0) << name;
    }
}

TEST_F(UndoManagerTest, CountsPastSixteenBits) {
    document.options.insertMode = false;
    // Overwriting at the start keeps the line at two characters. After 65536 changes a 16-bit
    // count would be back at 0, the value of an untouched document.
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
