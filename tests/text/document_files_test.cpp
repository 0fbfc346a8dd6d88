/*
 * Checks how a document reads, writes, reloads, backs up and inserts files, working on real files
 * in a scratch directory. Most tests go through the fixture's load(), which puts the given bytes
 * on disk and reads them into the shared document; they then edit or disturb the file and compare
 * the bytes on disk, the text, and what the document's reporter recorded. Failure is provoked with
 * real causes: a size limit, a missing directory, an unreadable link, pipes and sockets, and a
 * thrown std::bad_alloc.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/message_buffer.h"
#include "platform/system/file_system.h"
#include "support/file_size_limit.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"
#include "text/document_file.h"

namespace kelm {
namespace {

using namespace std::string_literals;

/// The change time comes from a coarse clock, on which a change within one tick would not show.
void letTheChangeTimeMove(const std::string& path) {
    // The path must exist, as its status is used unchecked.
    const std::int64_t recorded = fileStatus(path)->changed;
    const std::string probe = path + ".clock";
    // Each pass rewrites a probe beside the file until the probe's change time is later than the
    // recorded one. From then on a change to the file itself gets a later time too. Before the
    // first pass there is no probe, so a default status takes its place in the comparison.
    while (fileStatus(probe).value_or(FileStatus{}).changed <= recorded) {
        std::ofstream(probe) << "tick";
    }
    std::filesystem::remove(probe);
}

struct DocumentFiles : testing::Test {
    // Replaces file.c and loads it into the same document, so a test may call this repeatedly.
    // Options set beforehand apply to the load; the result is that of document.load().
    bool load(std::string_view contents) {
        document.setFileName(directory.write("file.c", contents));
        return document.load();
    }

    ScratchDirectory directory;
    LooseDocument document;
    // Refers to the reporter's own list, so clearing it here clears it there. It has to be
    // declared after the document it is bound to.
    std::vector<std::string>& notices = document.reporter.notices;
};

TEST_F(DocumentFiles, SavesTheBytesThatItLoaded) {
    std::string line = "\ttab\t";
    // The line gets every byte from 128 to 255, on which the OEM conversion can show, between tabs
    // that must survive as well.
    for (int byte = 128; byte < 256; ++byte) {
        line += static_cast<char>(byte);
    }
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        for (const bool oem : {false, true}) {
            document.options.fileRead = document.options.fileWrite = lineEnd == "\n";
            document.options.oemRead = document.options.oemWrite = oem;
            // A carriage return without a line feed is text, not a line end. With the empty line
            // after it, the first full line has index 2, which is the one compared below.
            std::string contents = "lone\rreturn" + lineEnd + lineEnd;
            while (contents.size() < 8000) {
                contents += line + lineEnd;
            }
            // The text has 8115 bytes by now with \r\n and 8053 with \n, so this pads it. With
            // \r\n the return is then byte 8191 and the line feed byte 8192, in separate blocks of
            // 8192.
            contents.resize(8191, 'x');  // The next line end crosses into the second block.
            // A line of 1022 characters must still load uncut, as the empty list of notices at the
            // end confirms.
            contents += lineEnd + std::string(1022, 'y') + lineEnd;

            ASSERT_TRUE(load(contents));
            // With the OEM option on, the text in memory differs from the bytes on disk, so the
            // save has to convert it back exactly.
            EXPECT_EQ(document.lineAt(2).text() == line, !oem);
            // Empties the file, so that the bytes compared below can come from nowhere but the
            // save.
            directory.write("file.c", "");
            ASSERT_TRUE(document.save());
            EXPECT_EQ(directory.read("file.c"), contents);
        }
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(DocumentFiles, HoldsAMillionLines) {
    std::string contents(1'000'000, '\n');
    ASSERT_TRUE(load(contents + "last"));
    // A million line ends followed by "last" make 1,000,001 lines, so index 1,000,000 is the line
    // without an end. The save gives it one.
    document.moveToLine(1'000'000);
    document.cursorLine().typeString("the ");
    ASSERT_TRUE(document.save());
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both megabyte strings on a mismatch.
    EXPECT_TRUE(directory.read("file.c") == contents + "the last\n");
    EXPECT_FALSE(document.isModified());
    // After a good save the typing can no longer be undone. KeepsEverythingWhenAWriteFails expects
    // the opposite after a failed one.
    EXPECT_FALSE(document.undoManager().undo());
}

TEST_F(DocumentFiles, CutsLongLinesAndSaysSo) {
    const auto x = [](int count) { return std::string(count, 'x'); };
    // Each number is how many characters stay on the first line. The cut goes after a space if
    // there is a usable one: 900 x and a space keep 901. Otherwise it falls at 1018. The last two
    // cases fix the border: a space as character 1021 is used, one as character 1022 is not.
    const std::pair<std::string, int> cases[] = {
        {x(2000), 1018},
        {x(1023), 1018},
        {x(900) + ' ' + x(599), 901},
        {x(1020) + ' ' + x(9), 1021},
        {x(1021) + ' ' + x(9), 1018},
    };
    for (const auto& [line, kept] : cases) {
        notices.clear();
        load(line + "\nnext\n");
        // The rest of a cut line becomes a line of its own and no character is lost. The final
        // line end of the file adds no empty line to the text.
        EXPECT_EQ(document.text(), std::string(line).insert(kept, "\n") + "\nnext");
        EXPECT_EQ(notices, std::vector{message(Text::LongLinesCut)});
    }
}

TEST_F(DocumentFiles, OpensReadOnlyWhatItCouldNotLoadWhole) {
    // Behind the first Ctrl-Z come just a line end and another Ctrl-Z, which does not count as
    // lost text, so the document stays writable.
    load("a\x1A\r\n\x1A");
    EXPECT_FALSE(document.isReadOnly());
    // The s suffix is needed: as a plain C string, the text would end at its NUL.
    for (const auto& [contents, text, notice] : {std::tuple{"a\0b"s, "a b", Text::NulsReplaced},
                                                 {"a\x1A\nz", "a\x1A", Text::TextAfterCtrlZ}}) {
        notices.clear();
        load(contents);
        EXPECT_EQ(document.text(), text);
        EXPECT_TRUE(document.isReadOnly());
        EXPECT_EQ(notices, std::vector{message(notice)});
        // Read-only does not stop an explicit save here, and the save lifts that state.
        EXPECT_TRUE(document.save());
        EXPECT_FALSE(document.isReadOnly());
    }
}

TEST_F(DocumentFiles, KeepsEverythingWhenAWriteFails) {
    load("old\n");
    // Makes the text far longer than the 100 bytes allowed below, so the write starts and then
    // breaks off.
    document.cursorLine().typeChar('x', 500);
    document.markBlock(MarkType::Line, {}, {});
    // Drops what came before, so that the list compared below holds the messages of the three
    // writes alone.
    document.reporter.messages.clear();
    const std::string path = document.fullPath();
    const std::string nowhere = directory.path("missing/file.c");

    // Each attempt has to return false for || to go on to the next, so all three run. The limit
    // ends with the lambda and does not touch the checks that follow.
    const bool written = [&] {
        const FileSizeLimit limit(100);
        return document.save() || document.writeMarkToFile(path) || document.saveAs(nowhere);
    }();

    EXPECT_FALSE(written);
    const std::string brokeOff = message(Text::WriteBrokeOff, path);
    EXPECT_EQ(document.reporter.messages,
              (std::vector{brokeOff, brokeOff, message(Text::OpenFailed, nowhere)}));
    // A failed saveAs() must not leave the document under the new name.
    EXPECT_EQ(document.fullPath(), path);
    // Both broken writes were aimed at this file, yet its old contents are still whole.
    EXPECT_EQ(directory.read("file.c"), "old\n");
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(document.undoManager().undo());
}

TEST_F(DocumentFiles, ReloadsUnlessTheFileCannotBeRead) {
    load("one\ntwo\n");
    document.gotoLineColumn(1, 2);
    document.cursorLine().typeChar('x');
    const std::string path = document.fullPath();
    std::filesystem::remove(path);
    EXPECT_FALSE(document.reload());
    std::filesystem::create_symlink("/proc/self/mem", path);  // It opens, but every read fails.
    EXPECT_FALSE(document.reload());
    // Neither a file that cannot be opened nor one that fails while being read may cost the user
    // text, cursor or unsaved state.
    EXPECT_EQ(document.picture(), "one\ntwx|o");
    EXPECT_TRUE(document.isModified());

    // The link has to go first, or writing file.c would follow it to its target.
    std::filesystem::remove(path);
    directory.write("file.c", "/*\nsecond\n");
    EXPECT_TRUE(document.reload());
    EXPECT_EQ(document.picture(), "/*\nsec|ond");
    // The new first line opens a comment, so the second must start at depth 1; the depths are
    // counted anew for the text read in.
    EXPECT_EQ(document.lineAt(1).startDepth(), 1);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.undoManager().undo());
}

TEST_F(DocumentFiles, CannotSaveOverAFileThatFailedToLoad) {
    // The name is that of the directory itself, which cannot be read as a file. The document ends
    // up with one line and no name, so a later save has nothing to overwrite.
    document.setFileName(directory.path());
    EXPECT_FALSE(document.load());
    EXPECT_EQ(document.lineCount(), 1);
    EXPECT_FALSE(document.hasFileName());
    EXPECT_FALSE(document.save());
}

TEST_F(DocumentFiles, GivesUpAFileThatDoesNotFitInMemory) {
    // Static, because a new-handler is a plain function pointer and its lambda can capture
    // nothing.
    static int timesTold = 0;
    const std::new_handler tell = [] { ++timesTold; };
    // Stands in for the receiver of the lines and fails on the first one. While it runs no
    // new-handler may be installed, so that a failed allocation throws at once instead of calling
    // the handler.
    const auto exhaust = [](std::string_view) {
        EXPECT_EQ(std::get_new_handler(), nullptr);
        throw std::bad_alloc();
    };
    const Options options;
    const DocumentFile file(directory.write("file.c", "one\n"), options);
    std::set_new_handler(tell);
    EXPECT_FALSE(file.readLines(exhaust, document.reporter));
    // The handler is told once, after the reading was given up, although no real allocation failed
    // here.
    EXPECT_EQ(timesTold, 1);
    // set_new_handler() returns the handler in force, which proves that the earlier one was put
    // back, and also clears it for the tests that follow.
    EXPECT_EQ(std::set_new_handler(nullptr), tell);
}

TEST_F(DocumentFiles, InsertsAFileAsOneStep) {
    const std::string path = directory.write("other", "1\n2");
    for (const auto& [below, after] :
         {std::pair{false, "a\n|1\n2\nb\nc"}, {true, "a\n|b\n1\n2\nc"}}) {
        LooseDocument target("a\nb\nc");
        target.options.insertAfterCursor = below;
        EXPECT_FALSE(target.insertFile(directory.path("missing"), 1));
        EXPECT_TRUE(target.insertFile(path, 1));
        EXPECT_EQ(target.picture(), after);
        target.undoManager().undo();
        EXPECT_EQ(target.picture(), "|a\nb\nc");
    }
}

TEST_F(DocumentFiles, BacksUpOnlyUnsavedChanges) {
    const ScratchDirectory backups;
    load("old\n");
    // An unmodified document needs no copy, so false here is not an error.
    EXPECT_FALSE(document.writeBackup(backups.path()));
    document.cursorLine().typeChar('x');
    EXPECT_TRUE(document.writeBackup(backups.path()));
    EXPECT_EQ(backups.read("file.c"), "xold\n");
    EXPECT_TRUE(document.isModified());
    // The copy bears the document's own file name, so in the document's directory it would replace
    // the original. That is refused.
    EXPECT_FALSE(document.writeBackup(directory.path()));
    EXPECT_EQ(directory.read("file.c"), "old\n");

    // A directory of copies that was cleared away is made again.
    std::filesystem::remove_all(backups.path());
    EXPECT_TRUE(document.writeBackup(backups.path("")));
    EXPECT_EQ(backups.read("file.c"), "xold\n");
    // One that cannot be made, as a file stands there, is told of as a failed write.
    std::filesystem::remove_all(backups.path());
    std::ofstream(backups.path()) << "in the way";
    document.reporter.messages.clear();
    EXPECT_FALSE(document.writeBackup(backups.path("")));
    // Must stop the test on a mismatch, as the next line indexes the list.
    ASSERT_EQ(document.reporter.messages.size(), 1u);
    EXPECT_NE(document.reporter.messages[0].find("file.c"), std::string::npos);
}

TEST_F(DocumentFiles, NoticesEachChangeOnDiskOnceAndRemembersItUntilSaved) {
    load("old\n");
    EXPECT_FALSE(document.checkChangedOnDisk());
    // The time goes back an hour, so a file that looks older must count as changed too.
    std::filesystem::last_write_time(
        document.fullPath(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_TRUE(document.checkChangedOnDisk());
    // checkChangedOnDisk() reports a change once, while changedOnDisk() keeps answering true until
    // the save records the new state of the file.
    EXPECT_FALSE(document.checkChangedOnDisk());
    EXPECT_TRUE(document.changedOnDisk());
    document.save();
    EXPECT_FALSE(document.checkChangedOnDisk());
    EXPECT_FALSE(document.changedOnDisk());
    std::filesystem::remove(document.fullPath());
    // A file that is gone does not count as changed.
    EXPECT_FALSE(document.checkChangedOnDisk());
}

TEST_F(DocumentFiles, TellsAFileThatAnotherProgramWroteInTheSameMoment) {
    namespace fs = std::filesystem;
    // As a program that puts the time back, or writes within one tick of the clock.
    const auto keepingTime = [](const std::string& path, const std::function<void()>& write) {
        const auto time = fs::last_write_time(path);
        write();
        fs::last_write_time(path, time);
    };
    const struct {
        std::string_view change;
        std::function<void(const std::string&)> make;
        bool changed;
    } cases[] = {
        {"none", [](const std::string&) {}, false},
        {"rewritten longer",
         [&](const std::string& path) {
             keepingTime(path, [&] { directory.write("file.c", "older\n"); });
         },
         true},
        {"replaced by a file of its length",
         [&](const std::string& path) {
             // The renamed file has the same length and time but is a different file under the old
             // name.
             keepingTime(path, [&] { fs::rename(directory.write("new.c", "new\n"), path); });
         },
         true},
        {"rewritten in place at its length",
         [&](const std::string& path) {
             // std::ios::in keeps the stream from truncating: "new" overwrites "old" and the line
             // end stays. File, length and modification time are all as before.
             keepingTime(path, [&] { std::ofstream(path, std::ios::in) << "new"; });
         },
         true},
        {"given another mode",
         [](const std::string& path) {
             // A new mode moves the change time but not the contents, so a later change time alone
             // must not count as a change. The same goes for the hard link below.
             fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
         },
         false},
        {"given another link",
         [&](const std::string& path) { fs::create_hard_link(path, directory.path("link.c")); },
         false},
        {"removed", [](const std::string& path) { fs::remove(path); }, false},
    };
    for (const auto& [change, make, changed] : cases) {
        // Both load() and save() record the state that later checks compare with, so each case
        // runs after either.
        for (const bool saved : {false, true}) {
            // The link from the previous pass would make create_hard_link() throw.
            fs::remove(directory.path("link.c"));
            load("old\n");
            if (saved) document.save();
            letTheChangeTimeMove(document.fullPath());
            make(document.fullPath());
            EXPECT_EQ(document.changedOnDisk(), changed) << change;
            EXPECT_EQ(document.checkChangedOnDisk(), changed) << change;
            EXPECT_FALSE(document.checkChangedOnDisk()) << change;
            EXPECT_EQ(document.changedOnDisk(), changed) << change;
        }
    }

    // The reading stops soon after a Ctrl-Z, yet a new mode is no change there either.
    load("old\x1a" + std::string(20'000, 'x'));
    letTheChangeTimeMove(document.fullPath());
    fs::permissions(document.fullPath(), fs::perms::owner_exec, fs::perm_options::add);
    EXPECT_FALSE(document.changedOnDisk());
}

TEST_F(DocumentFiles, WritesNothingButANewOrARegularFile) {
    namespace fs = std::filesystem;
    const std::string pipe = directory.path("pipe");
    mkfifo(pipe.c_str(), 0600);
    // Someone holds the pipe open without reading: a write would go into it, or wait for good.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    fs::create_symlink(pipe, directory.path("to pipe"));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    // The initializer zeroes the rest of the address. The copy below adds no terminator and stops
    // one short of the end, so the path stays terminated.
    sockaddr_un address = {.sun_family = AF_UNIX};
    const std::string socketPath = directory.path("socket");
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    load("old\n");
    document.cursorLine().typeChar('x');
    // writeMarkToFile() needs a marked block to write.
    document.markBlock(MarkType::Line, {}, {});
    const std::string path = document.fullPath();
    const struct {
        std::string path;
        Text kind;
    } cases[] = {
        {pipe, Text::KindPipe},
        {directory.path("to pipe"), Text::KindPipe},
        {socketPath, Text::KindSocket},
        {"/dev/null", Text::KindDevice},
        {directory.path(), Text::KindDirectory},
    };
    // A link is judged by what it leads to, so "to pipe" is refused as a pipe. The two identical
    // messages come from saveAs() and writeMarkToFile().
    for (const auto& [target, kind] : cases) {
        document.reporter.messages.clear();
        EXPECT_FALSE(document.saveAs(target)) << target;
        EXPECT_FALSE(document.writeMarkToFile(target)) << target;
        const std::string refusal = message(Text::NotARegularFile, target, textOf(kind));
        EXPECT_EQ(document.reporter.messages, (std::vector{refusal, refusal}));
        EXPECT_EQ(document.fullPath(), path);
    }

    // Another program puts the pipe in the place of the document's own file.
    fs::rename(pipe, path);
    document.reporter.messages.clear();
    EXPECT_FALSE(document.save());
    EXPECT_EQ(document.reporter.messages,
              (std::vector{message(Text::NotARegularFile, path, textOf(Text::KindPipe))}));
    EXPECT_TRUE(document.isModified());
    char byte;
    // An empty pipe gives 0 without a writer, or -1 with one, as the descriptor does not block. A
    // result of 1 would mean that some attempt had written into it.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
    close(listener);
}

}  // namespace
}  // namespace kelm
