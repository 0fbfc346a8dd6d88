/*
 * Runs the file commands on real files in the fixture's work directory. Answers to dialogs and
 * messages are queued before the command that asks for them and used up in that order; an empty
 * list of files means a cancelled dialog.
 */
#include "commands/command_fixture.h"

#include "platform/system/file_system.h"

namespace kelm {
namespace {

using enum Command;

class FileCommands : public CommandFixture {
protected:
    std::string pathOf(std::string_view name) { return work.path() + "/" + std::string(name); }
};

TEST_F(FileCommands, OpensEveryChosenFileByItsOwnName) {
    dialogs.expectFileDialog({work.write("Mixed Case.c", "one\n"), work.write("other.c", "two\n")});
    desktop.press("Alt+E");
    ASSERT_EQ(frame().children().size(), 2u);

    // The file opened last is active, so WindowNext goes round to the first; the '*' marks it as
    // changed.
    perform({WindowNext, Typed{"x"}});
    EXPECT_EQ(statusAfter(FileName), pathOf("Mixed Case.c*"));
}

TEST_F(FileCommands, SavesUnderTheChosenName) {
    perform({FileNew, Typed{"new"}});
    dialogs.expectFileDialog({});
    EXPECT_FALSE(run(FileSaveAs));

    dialogs.expectFileDialog({pathOf("New File.TXT")});
    desktop.press("Alt+W");
    // The last line gets a line end on its way to the file.
    EXPECT_EQ(readFile(pathOf("New File.TXT")), "new\n");
    EXPECT_EQ(status(), "Write successful.");
}

TEST_F(FileCommands, SaveAllSavesEachDocument) {
    for (const char* name : {"a.c", "b.c"}) {
        open(name, "\n");
        desktop.type(name);
    }
    run(FileSaveAll);
    EXPECT_EQ(readFile(pathOf("a.c")), "a.c\n");
    EXPECT_EQ(readFile(pathOf("b.c")), "b.c\n");
}

TEST_F(FileCommands, WritesTheMarkAndInsertsFilesInOrder) {
    openWithCursor("|one two");
    EXPECT_EQ(statusAfter(MarkWriteToFile), textOf(Text::NothingMarked));
    dialogs.expectFileDialog({pathOf("A.txt")});
    perform({MarkWordCurrent, MarkWriteToFile});

    dialogs.expectFileDialog({pathOf("A.txt"), work.write("B.txt", "b\nc\n")});
    // Both files go in at the cursor as one undo step.
    run(FileInsertAtCursor);
    EXPECT_EQ(text(), "one\nb\nc\none two");
    run(Undo);
    EXPECT_EQ(text(), "one two");
}

TEST_F(FileCommands, ReloadAndCloseAskBeforeLosingChanges) {
    openWithCursor("|old");
    desktop.type("x");
    // No answers the reload and Cancel the close; both keep the text. Further down one Yes is
    // enough, because the reloaded document has no changes left to ask about.
    dialogs.expectMessage(Answer::No);
    dialogs.expectMessage(Answer::Cancel);
    perform({FileReloadCurrent, FileClose});
    EXPECT_EQ(text(), "xold");

    dialogs.expectMessage(Answer::Yes);
    perform({FileReloadCurrent, FileClose});
    EXPECT_TRUE(frame().children().empty());

    // The x did not reach the disk, so the reopened file holds the old text.
    perform({FileReload2, FileReload1});
    EXPECT_EQ(text(), "old");
}

TEST_F(FileCommands, OpensTheFileThatALineNames) {
    work.write("Header.h", "found\n");
    openWithCursor("|no name\n#include <missing.h>\n#include \"Header.h\"");
    EXPECT_EQ(statusAfter(FileOpenInLine), textOf(Text::LineHasNoPlace));
    run(MoveLineDown);
    EXPECT_EQ(statusAfter(FileOpenInLine),
              "Cannot locate the file 'missing.h' specified in the line.");
    perform({MoveLineDown, FileOpenInLine});
    EXPECT_EQ(text(), "found");
}

}  // namespace
}  // namespace kelm
