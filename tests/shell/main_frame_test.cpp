/*
 * Runs the whole editor on scratch directories and tests what its main window is responsible for:
 * opening and closing files, what is kept between runs, menus, backups, and requests from other
 * processes. Expected dialogs are queued first, then a command or key is sent, and then files,
 * window names or the status line are compared. Several tests restart the editor to check what the
 * last run left behind. Others put pipes, directories or foreign files in the way to show that
 * nothing is lost or overwritten unasked.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <filesystem>
#include <functional>
#include <future>
#include <map>

#include "foundation/message_buffer.h"
#include "platform/system/environment.h"
#include "platform/system/ini_store.h"
#include "resources/menus.h"
#include "resources/pictures.h"
#include "support/editor_fixture.h"
#include "text/search_engine.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class MainFrameTest : public EditorFixture {
protected:
    std::vector<std::string> openNames() {
        std::vector<std::string> names;
        for (MdiChild* child : frame().children()) {
            // Expects every child to be a document window, as the result is used without a check.
            // The order is that of the frame's children.
            names.push_back(asDocumentWindow(child)->document().shortName());
        }
        return names;
    }

    std::vector<std::string> itemsOf(std::string_view title) {
        desktop.openMenu(title);
        // The items are read while the menu is open. The two strokes then close the menu and leave
        // the bar, so that later keys reach the document again.
        const std::vector<std::string> items = desktop.menuItems();
        desktop.press("Esc Esc");
        return items;
    }

    /// Speaks from another thread, as the editor must be running to answer.
    bool handOver(const FileAtLine& file) {
        auto answer = std::async(std::launch::async, [&] {
            return handOverToRunningInstance(InstanceChannel(home.path(), instanceAtom, ""), file);
        });
        // Waiting without pumping would hang: the editor that has to answer runs on this very
        // thread.
        while (answer.wait_for(Milliseconds(1)) != std::future_status::ready) {
            pumpWaitingMessages();
        }
        return answer.get();
    }
};

// A desktop that scales the large picture down loses its lines.
TEST_F(MainFrameTest, TheDesktopGetsTheIconAsDrawnForEachSize) {
    const QIcon icon = QGuiApplication::windowIcon();
    for (const auto& [size, drawing] :
         {std::pair{16, smallProgramIcon()}, {24, mediumProgramIcon()}, {32, programIcon()}}) {
        SCOPED_TRACE(size);
        // Images of different formats do not compare as equal, so both are brought to the same one
        // first.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(drawing).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(MainFrameTest, AnOpenFileKeepsItsWindowByWhateverName) {
    open("a.c", std::string(100, '\n'));
    open("A.c", "\n");
    // The link leads to a file that is already open, so it must lead to that window. "A.c" is a
    // file of its own, as case counts in names.
    std::filesystem::create_symlink("a.c", work.path("link.c"));

    EXPECT_TRUE(frame().openFile("link.c", 40));
    EXPECT_THAT(openNames(), ElementsAre("a.c", "A.c"));
    EXPECT_EQ(document().cursorLineIndex(), 39);
    frame().openFile("a.c", 1);
    EXPECT_EQ(document().cursorLineIndex(), 39);

    configuration().multipleCopies = true;
    frame().openFile("a.c", 0);
    EXPECT_THAT(openNames(), ElementsAre("a.c", "A.c", "a.c"));
}

TEST_F(MainFrameTest, AMissingFileIsReportedAndLoadsOnceItExists) {
    dialogs.expectMessage();
    EXPECT_FALSE(frame().openFile("new.c", 0));
    EXPECT_THAT(dialogs.messages.at(0).text, HasSubstr("unable to open the file 'new.c'"));
    // The window stays although the file could not be opened, and the later load fills it in
    // place.
    EXPECT_THAT(openNames(), ElementsAre("new.c"));

    open("new.c", "made meanwhile\n");
    EXPECT_EQ(text(), "made meanwhile");
}

TEST_F(MainFrameTest, IncludeFilesAreSoughtInOrder) {
    configuration().defaultSearchPath = work.path("mine");
    setEnvironmentVariable("INCLUDE", work.path("system"));
    // From the last place searched to the first: each new file must win over those written before
    // it. The order of the search is thus the caller's directory, the current one, the configured
    // path and then INCLUDE.
    for (const char* directory : {"system", "mine", ".", "caller"}) {
        work.write(std::string(directory) + "/sys/x.h", directory);
        ASSERT_TRUE(frame().openIncludeFile("sys\\x.h", work.path("caller"), 0));
        EXPECT_EQ(text(), directory);
    }
    // An absolute name is not looked up in the directories, and "sys", found there as a directory,
    // is not a file to open.
    EXPECT_FALSE(frame().openIncludeFile("/sys/x.h", work.path("caller"), 0));
    EXPECT_FALSE(frame().openIncludeFile("sys", work.path("caller"), 0));
}

TEST_F(MainFrameTest, ClosingAsksAboutEveryModifiedDocument) {
    constexpr int count = 55;
    for (int number = 0; number < count; ++number) {
        open(std::to_string(number) + ".c", "\n");
        desktop.type("x");
    }
    // One answer for each document, all queued before the close, as the questions follow one
    // another without returning to the test.
    for (int number = 0; number < count; ++number) {
        dialogs.expectMessage(Answer::Yes);
    }
    desktop.requestClose(frame());
    EXPECT_TRUE(desktop.application().isQuitting());
    for (int number = 0; number < count; ++number) {
        EXPECT_EQ(work.read(std::to_string(number) + ".c"), "x\n");
    }
}

TEST_F(MainFrameTest, AnEndThatCannotAskBacksUpEveryChangedDocumentUntitledOnesToo) {
    open("named.c", "old\n");
    desktop.type("x");
    open("kept.c", "kept\n");
    open("blocked.c", "in the way\n");
    desktop.type("v");
    // Writing a file below it makes "blocked.c" a directory, so that the copy cannot have this
    // name and becomes "blocked-2.c".
    home.write("kbackup/blocked.c/a directory in the way", "");
    // One of that name from elsewhere, and one named as the new ones are, take names of their own.
    open("other/named.c", "other\n");
    desktop.type("y");
    open("other/untitled.txt", "text\n");
    desktop.type("z");
    // A copy that an earlier end left, opened to go on with it, is not written over.
    frame().openFile(home.write("kbackup/copy.c", "copied\n"), 0);
    desktop.settle();
    desktop.type("w");
    open("copy.c", "mine\n");
    desktop.type("u");
    for (const char* typed : {"first", "second"}) {
        run(Command::FileNew);
        desktop.type(typed);
    }
    // Neither file exists, but text typed into their windows needs keeping too. The second would
    // lie in the backup directory itself and still gets a copy under another name.
    for (const std::string& missing : {work.path("missing.c"), home.path("kbackup/new.c")}) {
        dialogs.expectMessage();
        frame().openFile(missing, 0);
        desktop.type("t");
    }
    run(Command::FileNew);

    const auto copies = [&] {
        std::map<std::string, std::string> backups;
        for (const auto& entry : std::filesystem::directory_iterator(home.path("kbackup"))) {
            // Leaves out the directory planted as "blocked.c".
            if (entry.is_directory()) continue;
            const std::string name = entry.path().filename();
            backups[name] = home.read("kbackup/" + name);
        }
        return backups;
    };
    frame().saveForEnding();
    // The third new document, active and empty, has nothing to keep.
    const std::map<std::string, std::string> backups = copies();
    // The map is sorted by name, and "-" comes before ".", so "copy-2.c" stands ahead of "copy.c".
    // The unchanged kept.c has no entry.
    EXPECT_THAT(
        backups,
        ElementsAre(std::pair("blocked-2.c", "vin the way\n"), std::pair("copy-2.c", "wcopied\n"),
                    std::pair("copy-3.c", "umine\n"), std::pair("copy.c", "copied\n"),
                    std::pair("missing.c", "t\n"), std::pair("named-2.c", "yother\n"),
                    std::pair("named.c", "xold\n"), std::pair("new-2.c", "t\n"),
                    std::pair("untitled-2.txt", "first\n"), std::pair("untitled-3.txt", "second\n"),
                    std::pair("untitled.txt", "ztext\n")));
    // The ending writes copies and leaves the documents' own files as they are.
    EXPECT_EQ(work.read("named.c"), "old\n");

    // The work in those copies may never have been taken back when the next ending comes: each
    // changed document then gets a copy of its own again, and the earlier copies stay as they were.
    desktop.type("s");
    frame().saveForEnding();
    const std::map<std::string, std::string> later = copies();
    for (const auto& [name, copied] : backups) {
        EXPECT_EQ(later.at(name), copied) << name;
    }
    // Ten documents were changed before, and typing "s" into the third new one makes eleven. With
    // the 11 entries there already, 22 files result.
    EXPECT_EQ(later.size(), backups.size() + 11);
    EXPECT_EQ(later.at("named-3.c"), "xold\n");
    EXPECT_EQ(later.at("untitled-4.txt"), "s\n");
}

TEST_F(MainFrameTest, AnEndThatCannotKeepTheChangesSaysSoOnStandardError) {
    open("a.c", "old\n");
    desktop.type("x");
    std::filesystem::remove_all(home.path("kbackup"));
    // A plain file in place of the directory makes every copy fail. No dialog is queued, as there
    // is nobody left to ask; the message on standard error is all that remains.
    home.write("kbackup", "a file where the copies would go\n");

    testing::internal::CaptureStderr();
    frame().saveForEnding();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              message(Text::EndingCopyFailed, work.path("a.c"), home.path("kbackup/")) + "\n");
    EXPECT_EQ(work.read("a.c"), "old\n");
}

TEST_F(MainFrameTest, AnEndThatCannotAskKeepsTheSearchAsAnExitDoes) {
    SearchEngine& search = frame().processor().parts().searchEngine;
    search.setFindText("needle");
    search.settings().caseCheck = true;
    frame().saveForEnding();

    // Read from the disk and not from the running editor, to prove that the ending itself wrote
    // the settings.
    const IniStore settings(home.path("Kelm.INI"));
    EXPECT_EQ(settings.read("Searching", "FindText"), "needle");
    EXPECT_EQ(settings.read("Searching", "CaseCheck"), "1");
}

TEST_F(MainFrameTest, CancelOrAFailedSaveCallsTheClosingOff) {
    open("gone/a.c", "\n");
    desktop.type("x");
    open("b.c", "\n");
    open("c.c", "\n");

    dialogs.expectMessage(Answer::Cancel);
    desktop.requestClose(frame());
    // c.c was closed before the question about a.c came up. Cancel ends the closing there and does
    // not bring c.c back.
    EXPECT_THAT(openNames(), ElementsAre("a.c", "b.c"));

    // Without its directory a.c cannot be written, so Yes is followed by a second message about
    // the failure. The text must then still be in its window.
    std::filesystem::remove_all(work.path("gone"));
    dialogs.expectMessage(Answer::Yes);
    dialogs.expectMessage();
    desktop.requestClose(frame());
    EXPECT_THAT(dialogs.messages.back().text, HasSubstr("unable to write to the file 'a.c'"));
    EXPECT_FALSE(desktop.application().isQuitting());
    EXPECT_EQ(text(), "x");
}

TEST_F(MainFrameTest, TheNextRunBeginsWhereThisOneEnded) {
    open("other.c", "\n");
    open("my file 2.c", "1\n2\n3\n");
    desktop.press("Down Down");
    frame().setBounds({30, 40, 630, 540});
    // Lets the new bounds take effect before they are read for the comparison.
    desktop.settle();
    const Rect bounds = frame().screenRect();
    desktop.requestClose(frame());

    restart();
    EXPECT_THAT(openNames(), ElementsAre("other.c", "my file 2.c"));
    EXPECT_EQ(textWithCursor(), "1\n2\n|3");
    EXPECT_EQ(frame().screenRect(), bounds);
}

TEST_F(MainFrameTest, EachFailureAtStartUpStaysInSightUntilTheUserActs) {
    const std::pair<const char*, std::function<void()>> acts[] = {
        {"a key", [&] { desktop.press("Down"); }},
        {"a click",
         [&] {
             desktop.click(window(), {5, 5});
         }},
        {"a command", [&] { run(Command::MoveLineDown); }},
    };
    for (const auto& [act, perform] : acts) {
        // Two broken files give two failures, of which the status line shows one at a time.
        home.write("kConfig/KelmTool.INF", "not a list of tools");
        home.write("kConfig/KelmElec.INF", "not a list of extensions");
        restart({work.write("a.c", "one\n")});
        EXPECT_THAT(status(), HasSubstr("KelmTool.INF")) << act;
        // Opening a file would normally put its path on the status line, but the failure stays,
        // since nothing was done by the user yet.
        open("b.c", "two\n");
        EXPECT_THAT(status(), HasSubstr("KelmTool.INF")) << act;

        perform();
        // The act releases the first failure, and the next message to come up makes way for the
        // second. After one more act, the path of the opened file appears as usual.
        open("c.c", "three\n");
        EXPECT_THAT(status(), HasSubstr("KelmElec.INF")) << act;

        perform();
        open("d.c", "four\n");
        EXPECT_EQ(status(), work.path("d.c")) << act;
    }

    // Once the editor has started, a failure gives way to the next message.
    std::filesystem::remove(home.path("kConfig/KelmTool.INF"));
    std::filesystem::remove(home.path("kConfig/KelmElec.INF"));
    restart({work.path("a.c")});
    frame().processor().loadKeymap("Missing");
    open("e.c", "five\n");
    EXPECT_EQ(status(), work.path("e.c"));
}

// The box about the cut lines opens on its own, before the frame shows.
TEST_F(MainFrameTest, AnsweringABoxAtStartUpIsNoActInTheFrame) {
    home.write("kConfig/KelmTool.INF", "not a list of tools");
    // The line of 1100 characters brings up this box. Its Return must not count as the act that
    // releases the failure, while "Down" in the frame does.
    dialogs.expectDialog(productName, [&](DialogUser&) { desktop.press("Return"); });
    restart({work.write("long.c", std::string(1100, 'x') + "\n")});
    EXPECT_THAT(status(), HasSubstr("KelmTool.INF"));

    desktop.press("Down");
    open("b.c", "two\n");
    EXPECT_EQ(status(), work.path("b.c"));
}

TEST_F(MainFrameTest, StartupFilesWaitForARunThatRestoresThem) {
    const auto restartRestoring = [this](bool restoreFiles) {
        configuration().restoreFiles = restoreFiles;
        // Saved first, because the restarted editor takes the setting from the disk.
        ASSERT_TRUE(configuration().save());
        restart();
    };
    open("a.c", "a");
    desktop.requestClose(frame());
    restartRestoring(false);
    // A second run without restoring shows that the first one did not throw the list away when it
    // ended.
    restartRestoring(false);
    EXPECT_TRUE(openNames().empty());
    restartRestoring(true);
    EXPECT_THAT(openNames(), ElementsAre("a.c"));
    // Once restored, the list is used up.
    EXPECT_EQ(configuration().iniFile().readString("History", "StartupFile:0"), "");
}

TEST_F(MainFrameTest, TheHistoryIsARingOfNineThatOutlivesTheRun) {
    // Ten closings but nine different names, as "2" comes twice and takes one place. So "R&D", the
    // oldest, is still listed until "9" pushes it out.
    for (const char* name : {"R&D", "1", "2", "2", "3", "4", "5", "6", "7", "8"}) {
        desktop.requestClose(open(name, name));
    }
    EXPECT_THAT(itemsOf("File"), Contains(work.path("R&D")));
    open("9", "9");
    run(Command::FileClose);

    restart();
    const std::vector<std::string> items = itemsOf("File");
    // Nine of these items are the files of the history.
    EXPECT_EQ(items.size(), 11u + 9 + 1);
    EXPECT_THAT(items, Not(Contains(work.path("R&D"))));
    // The first entry is the file closed last.
    run(Command::FileReload1);
    EXPECT_EQ(text(), "9");
}

TEST_F(MainFrameTest, MenuItemsFollowTheActiveWindow) {
    const auto enabledIn = [&](std::string_view title, Popup popup) {
        // Opened for its effect: the items are read after the menu was shown, when they reflect
        // the active window.
        itemsOf(title);
        std::vector<Command> commands;
        for (const MenuItem& item : popupOf(frame().menuBar(), popup).items) {
            if (item.enabled && !item.isSeparator()) commands.push_back(item.command);
        }
        return commands;
    };
    using enum Command;
    EXPECT_THAT(enabledIn("File", Popup::File),
                ElementsAre(FileNew, FileOpen, FilePrintSetup, FileExit));
    EXPECT_THAT(enabledIn("Window", Popup::Window), ElementsAre());

    open("a.c", "text\n");
    EXPECT_THAT(enabledIn("Macros", Popup::Macros), ElementsAre(MacroLoad, MacroRecordToggle));
    EXPECT_THAT(enabledIn("Edit", Popup::Edit), Not(Contains(MarkDelete)));
    desktop.press("Shift+Right");
    EXPECT_THAT(enabledIn("Edit", Popup::Edit), Contains(MarkDelete));

    // The output window is no document, so copying is all that Edit has to offer there.
    run(StandardOutputView);
    EXPECT_THAT(enabledIn("Edit", Popup::Edit), ElementsAre(MarkCopyEx));
}

TEST_F(MainFrameTest, F10SelectsTheMenuBarWhereALetterOpensThatMenu) {
    openWithCursor("|");
    desktop.press("F10");
    // F10 selects the bar without opening a menu, so there are no items yet.
    EXPECT_THAT(desktop.menuItems(), ElementsAre());
    desktop.press("C");
    EXPECT_THAT(desktop.menuItems(), ElementsAre("Compile", "Options..."));
    // One Esc closes the menu but stays on the bar, so "E" opens Edit and is not typed.
    desktop.press("Esc E");
    EXPECT_THAT(desktop.menuItems(), Contains("Undo"));
    desktop.press("Esc Esc");
    EXPECT_EQ(frame().children().size(), 1U);

    // Here Esc leaves the bar, so Right reaches the document and moves past the end of the empty
    // line. The "x" therefore lands in the second column.
    desktop.press("F10 Esc Right");
    desktop.type("x");
    EXPECT_EQ(textWithCursor(), " x|");
}

TEST_F(MainFrameTest, OffersToReloadWhatChangedOnDisk) {
    open("a.c", "old\n");
    const std::string path = work.write("a.c", "new\n");
    // Both contents have the same length, and the two writes may fall close together. A time far
    // in the past makes the change certain to be seen, and shows that an older time counts as
    // well.
    std::filesystem::last_write_time(path, {});

    dialogs.expectMessage(Answer::Yes);
    frame().activationChanged.raise(true);
    desktop.settle();
    EXPECT_EQ(text(), "new");
}

// Reading a pipe would wait for a writer, and take whatever it sent for the document.
TEST_F(MainFrameTest, APipeIsNeitherLoadedNorReloadedAndTheMessageSaysWhatItIs) {
    const auto refusal = [this](std::string_view name) {
        return message(Text::NotARegularFileToRead, work.path(name), textOf(Text::KindPipe));
    };
    open("a.c", "old\n");
    std::filesystem::remove(work.path("a.c"));
    mkfifo(work.path("a.c").c_str(), 0600);
    // The pipe in place of a.c counts as a change, so the editor offers to reload it. After Yes
    // the refusal appears on the status line alone.
    dialogs.expectMessage(Answer::Yes);
    frame().activationChanged.raise(true);
    desktop.settle();
    EXPECT_EQ(text(), "old");
    EXPECT_EQ(status(), refusal("a.c"));

    mkfifo(work.path("b.c").c_str(), 0600);
    // Opening it afresh also brings up a message box, which the reload did not.
    dialogs.expectMessage();
    EXPECT_FALSE(frame().openFile(work.path("b.c"), 0));
    EXPECT_EQ(status(), refusal("b.c"));
}

TEST_F(MainFrameTest, EverySaveAsksBeforeWritingOverWhatAnotherProgramWrote) {
    // Each answers the questions before the last one itself.
    const struct {
        std::string_view way;
        Command command;
        std::function<void()> prepare;
    } ways[] = {
        {"Save", Command::FileSave, {}},
        {"Save All", Command::FileSaveAll, {}},
        {"Save As onto itself", Command::FileSaveAs,
         [this] {
             dialogs.expectFileDialog({work.path("a.c")});
             dialogs.expectMessage(Answer::Yes);
         }},
        {"Close", Command::FileClose, [this] { dialogs.expectMessage(Answer::Yes); }},
    };
    for (const auto& [way, command, prepare] : ways) {
        open("a.c", "old\n");
        desktop.type("x");
        // Another program often saves by moving a finished file over the old one, so the path then
        // leads to a different file.
        std::filesystem::rename(work.write("formatted.c", "new\n"), work.path("a.c"));
        // No has to come first: it leaves the document changed and the foreign file in place, so
        // that the same command can be tried again with Yes.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            if (prepare) prepare();
            dialogs.expectMessage(answer);
            // With older messages gone, the last one is certain to belong to this command.
            dialogs.messages.clear();
            run(command);
            ASSERT_FALSE(dialogs.messages.empty()) << way;
            EXPECT_EQ(dialogs.messages.back().text,
                      message(Text::AskOverwriteChangedOnDisk, work.path("a.c")))
                << way;
            EXPECT_EQ(work.read("a.c"), answer == Answer::No ? "new\n" : "xold\n") << way;
        }
        run(Command::WindowCloseAll);
    }

    // The editor's own saves are not mistaken for those of another program: the second save asks
    // nothing.
    open("a.c", "old\n");
    for (const char* typed : {"1", "2"}) {
        desktop.type(typed);
        run(Command::FileSave);
    }
    EXPECT_EQ(work.read("a.c"), "12old\n");
}

TEST_F(MainFrameTest, SaveAllNamesAFileThatItDidNotWriteAfterTheOthersAreSaved) {
    const struct {
        std::string_view why;
        std::function<void()> prepare;
    } ways[] = {
        {"kept back",
         [this] {
             std::filesystem::rename(work.write("formatted.c", "new\n"), work.path("a.c"));
             dialogs.expectMessage(Answer::No);
         }},
        {"a pipe",
         [this] {
             std::filesystem::remove(work.path("a.c"));
             mkfifo(work.path("a.c").c_str(), 0600);
             // Yes allows the pipe to be overwritten as a changed file; the message after it then
             // reports the refusal.
             dialogs.expectMessage(Answer::Yes);
             dialogs.expectMessage();
         }},
    };
    for (const auto& [why, prepare] : ways) {
        open("a.c", "a\n");
        desktop.type("x");
        open("b.c", "b\n");
        desktop.type("y");
        prepare();
        run(Command::FileSaveAll);
        // The trouble with a.c must not keep b.c from being saved.
        EXPECT_EQ(work.read("b.c"), "yb\n") << why;
        EXPECT_EQ(status(), message(Text::NotEverySaved, work.path("a.c"))) << why;
        for (MdiChild* child : frame().children()) {
            // With the changes dropped, closing all windows asks no questions. The output window
            // would give null here.
            if (DocumentWindow* window = asDocumentWindow(child))
                window->document().discardChanges();
        }
        run(Command::WindowCloseAll);
        // In the second round a pipe is left under this name, which must be gone before anything
        // opens the path as a file again.
        std::filesystem::remove(work.path("a.c"));
    }
}

TEST_F(MainFrameTest, EveryWriteRefusesWhatIsNoRegularFileAndKeepsTheChanges) {
    // Another program holds each pipe open without reading: a write would go into it, or wait.
    const auto plantPipe = [this](const std::string& name) {
        std::filesystem::remove(work.path(name));
        mkfifo(work.path(name).c_str(), 0600);
        // Returns the reading end, which the caller closes. Without O_NONBLOCK this would wait
        // until someone opened the pipe for writing.
        return ::open(work.path(name).c_str(), O_RDONLY | O_NONBLOCK);
    };
    const struct {
        std::string_view way;
        Command command;
        std::string target;
        std::function<void()> prepare;
    } ways[] = {
        {"Save", Command::FileSave, "a.c", [this] { dialogs.expectMessage(Answer::Yes); }},
        {"Save All", Command::FileSaveAll, "a.c", [this] { dialogs.expectMessage(Answer::Yes); }},
        {"Close", Command::FileClose, "a.c",
         [this] {
             // The first Yes is to saving on close, the second to writing over what changed on the
             // disk.
             dialogs.expectMessage(Answer::Yes);
             dialogs.expectMessage(Answer::Yes);
         }},
        {"Save As", Command::FileSaveAs, "pipe",
         [this] {
             dialogs.expectFileDialog({work.path("pipe")});
             dialogs.expectMessage(Answer::Yes);
         }},
        {"Write the mark to a file", Command::MarkWriteToFile, "pipe",
         [this] {
             run(Command::MarkSelectAll);
             dialogs.expectFileDialog({work.path("pipe")});
             dialogs.expectMessage(Answer::Yes);
         }},
    };
    for (const auto& [way, command, target, prepare] : ways) {
        open("a.c", "old\n");
        desktop.type("x");
        const int reader = plantPipe(target);
        prepare();
        // The refusal itself, which comes after the questions that prepare() answered.
        dialogs.expectMessage();
        dialogs.messages.clear();
        run(command);
        ASSERT_FALSE(dialogs.messages.empty()) << way;
        EXPECT_EQ(dialogs.messages.back().text,
                  message(Text::NotARegularFile, work.path(target), textOf(Text::KindPipe)))
            << way;
        // The window stays even when the command was Close, because its changes went nowhere.
        EXPECT_EQ(openNames(), std::vector<std::string>{"a.c"}) << way;
        EXPECT_TRUE(document().isModified()) << way;
        char byte;
        // 0 or -1 means that no byte came through the pipe.
        EXPECT_LE(read(reader, &byte, 1), 0) << way;
        close(reader);
        document().discardChanges();
        run(Command::WindowCloseAll);
        std::filesystem::remove(work.path(target));
    }
}

TEST_F(MainFrameTest, BacksUpOnlyModifiedDocuments) {
    open("clean.c", "\n");
    open("changed.c", "\n");
    desktop.type("x");
    // Set after the typing, so that a backup is due at once. It comes while the editor runs, hence
    // the wait.
    configuration().backupInterval = 0;
    EXPECT_TRUE(desktop.waitUntil([&] { return home.read("kbackup/changed.c") == "x\n"; }));
    EXPECT_FALSE(std::filesystem::exists(home.path("kbackup/clean.c")));
}

TEST_F(MainFrameTest, BackupsWhileRunningWriteNoCopyOfAnEndingOver) {
    open("main.c", "\n");
    desktop.type("a");
    frame().saveForEnding();
    // The work now exists in the backup copy alone, and the restart has nothing to ask about.
    document().discardChanges();
    // The next morning, that copy not yet taken back.
    restart();
    frame().openFile(work.path("main.c"), 0);
    desktop.settle();
    desktop.type("b");
    run(Command::FileBackupWrite);
    EXPECT_EQ(home.read("kbackup/main-2.c"), "b\n");
    desktop.type("c");
    configuration().backupInterval = 0;
    // Later backups of this run go on using main-2.c and do not take a new number each time.
    EXPECT_TRUE(desktop.waitUntil([&] { return home.read("kbackup/main-2.c") == "bc\n"; }));
    EXPECT_EQ(home.read("kbackup/main.c"), "a\n");

    // Once the copy is taken away, the backups have the document's own name again.
    std::filesystem::remove(home.path("kbackup/main.c"));
    // Two rounds show that a copy the run wrote itself may be overwritten by the next: the file
    // ends in "d" and then in "e".
    for (const std::string typed : {"d", "e"}) {
        desktop.type(typed);
        EXPECT_TRUE(
            desktop.waitUntil([&] { return home.read("kbackup/main.c").ends_with(typed + "\n"); }));
    }
    EXPECT_EQ(home.read("kbackup/main-2.c"), "bc\n");
}

TEST_F(MainFrameTest, BackupsWriteNoCopyOverThatAnEditorOnAnotherDisplayLeft) {
    open("main.c", "\n");
    desktop.type("b");
    // The editor on the other display shares the home, and is ended while this one runs.
    home.write("kbackup/main.c", "theirs\n");
    {
        IniStore theirs(home.path("Kelm.INI"));
        // The list in the shared settings file is what tells an ending's copy from an ordinary
        // backup.
        theirs.write("Ending Copies", "Copy:0", "main.c");
    }
    run(Command::FileBackupWrite);
    EXPECT_EQ(home.read("kbackup/main.c"), "theirs\n");
    EXPECT_EQ(home.read("kbackup/main-2.c"), "b\n");

    // This one's own ending lists its copy beside theirs, which the next backups keep clear of.
    frame().saveForEnding();
    // main.c is theirs and main-2.c holds this run's own backup, so the ending takes the next free
    // name.
    EXPECT_EQ(home.read("kbackup/main-3.c"), "b\n");
    const IniStore listed(home.path("Kelm.INI"));
    EXPECT_EQ(listed.read("Ending Copies", "Copy:0"), "main.c");
    EXPECT_EQ(listed.read("Ending Copies", "Copy:1"), "main-3.c");
}

TEST_F(MainFrameTest, HandOversWaitForADialogAndOpenTheirOwnFiles) {
    work.write("one%41\n.c", "\n");
    work.write("two 2.c", "1\n2\n3\n");
    dialogs.expectDialog("Editor Options", [&](DialogUser&) {
        // A percent sign, a line break and a space have to arrive unchanged; if "%41" were
        // decoded, the name would become "oneA".
        EXPECT_TRUE(handOver({"one%41\n.c"}));
        EXPECT_TRUE(handOver({"two 2.c", 3}));
        // The request is accepted at once, but the file opens after the dialog has closed.
        EXPECT_THAT(openNames(), ElementsAre());
    });
    run(Command::OptionsEditor);
    EXPECT_THAT(openNames(), ElementsAre("one%41\n.c", "two 2.c"));
    EXPECT_EQ(document().cursorLineIndex(), 2);
}

TEST_F(MainFrameTest, ClientsThatSayNothingAreDroppedAndCannotCrowdOutTheEditor) {
    const auto descriptors = [] {
        // Reading the directory takes a descriptor itself, but it does so in both counts and drops
        // out of the difference.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    const auto before = descriptors();
    constexpr int clientCount = 100;
    std::vector<int> silent;
    for (int count = 0; count < clientCount; ++count) {
        silent.push_back(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{.sun_family = AF_UNIX};
        // One byte less than the room there is, so that the zero at the end stays.
        home.path("Kelm.socket").copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(connect(silent.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    for (int turn = 0; turn < clientCount; ++turn)
        pumpWaitingMessages();
    // The editor's own ends of them, beside the test's.
    EXPECT_LT(descriptors() - before, clientCount + 20);

    // The first of them is let go after a while, which it sees as the end of the conversation.
    EXPECT_TRUE(desktop.waitUntil([&] {
        pollfd answer{.fd = silent.front(), .events = POLLIN};
        // Readable with 0 bytes means that the other side has closed; data would give 1.
        char ignored = 0;
        return poll(&answer, 1, 0) == 1 && recv(silent.front(), &ignored, 1, 0) == 0;
    }));
    for (const int client : silent)
        close(client);
    // A proper client must still be heard after the silent ones.
    work.write("heard.c", "\n");
    EXPECT_TRUE(handOver({"heard.c"}));
    EXPECT_TRUE(desktop.waitUntil([&] { return !openNames().empty(); }));
    EXPECT_THAT(openNames(), ElementsAre("heard.c"));
}

TEST_F(MainFrameTest, OpensDroppedFiles) {
    desktop.dropFiles(frame(), {work.write("a b.c", "\n"), work.write("c.c", "\n")});
    EXPECT_THAT(openNames(), ElementsAre("a b.c", "c.c"));
}

TEST_F(MainFrameTest, RegistersForSourceFilesThatHaveNoProgram) {
    RegistrationDatabase database(home.path());
    database.setValue(".c", "", "Other");
    database.setValue(".h", "", "");
    // Registration takes place at the start. ".c" belongs to another program and is left alone,
    // while the empty entry of ".h" counts as free.
    restart();
    EXPECT_EQ(database.value(".c", ""), "Other");
    EXPECT_EQ(database.value(".h", ""), "KelmEditor");
    EXPECT_EQ(database.value("KelmEditor\\shell\\open\\ddeexec", ""), "[open(\"%1\")]");
}

TEST_F(MainFrameTest, AnUnreadableSettingsFileIsToldOnceAndLeftAsItIs) {
    // The editor must have ended first, as it could otherwise write the settings file anew.
    stop();
    std::filesystem::remove(home.path("Kelm.INI"));
    std::filesystem::create_directory(home.path("Kelm.INI"));
    restart();
    EXPECT_EQ(status(), message(Text::SettingsUnreadable, home.path("Kelm.INI")));

    // Saving a file and confirming the options would both be occasions to complain again, and
    // neither may.
    open("unix.c", "one\ntwo\n");
    desktop.type("x");
    run(Command::FileSave);
    EXPECT_EQ(work.read("unix.c"), "xone\ntwo\n");
    dialogs.expectDialog("Editor Options", [](DialogUser& user) { user.ok(); });
    run(Command::OptionsEditor);
    EXPECT_THAT(status(), Not(HasSubstr("Kelm.INI")));
    // Ending the run must not replace the directory by a settings file either.
    stop();
    EXPECT_TRUE(std::filesystem::is_directory(home.path("Kelm.INI")));
}

TEST(HandOverTest, FailsWhenNobodyListens) {
    const ScratchDirectory home;
    // Its own runtime directory keeps an editor that happens to run on this machine from
    // answering.
    setEnvironmentVariable("XDG_RUNTIME_DIR", home.path());
    EXPECT_FALSE(
        handOverToRunningInstance(InstanceChannel(home.path(), instanceAtom, ""), {"a.c"}));
}

}  // namespace
}  // namespace kelm
