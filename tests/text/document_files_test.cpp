#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "foundation/message_buffer.h"
#include "support/file_size_limit.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"
#include "text/document_file.h"

namespace kelm {
namespace {

using namespace std::string_literals;

struct DocumentFiles : testing::Test {
    bool load(std::string_view contents) {
        document.setFileName(directory.write("file.c", contents));
        return document.load();
    }

    ScratchDirectory directory;
    LooseDocument document;
    std::vector<std::string>& notices = document.reporter.notices;
};

TEST_F(DocumentFiles, SavesTheBytesThatItLoaded) {
    std::string line = "\ttab\t";
    for (int byte = 128; byte < 256; ++byte) {
        line += static_cast<char>(byte);
    }
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        for (const bool oem : {false, true}) {
            document.options.fileRead = document.options.fileWrite = lineEnd == "\n";
            document.options.oemRead = document.options.oemWrite = oem;
            std::string contents = "lone\rreturn" + lineEnd + lineEnd;
            while (contents.size() < 8000) {
                contents += line + lineEnd;
            }
            contents.resize(8191, 'x');  // The next line end crosses into the second block.
            contents += lineEnd + std::string(1022, 'y') + lineEnd;

            ASSERT_TRUE(load(contents));
            EXPECT_EQ(document.lineAt(2).text() == line, !oem);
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
    document.moveToLine(1'000'000);
    document.cursorLine().typeString("the ");
    ASSERT_TRUE(document.save());
    EXPECT_TRUE(directory.read("file.c") == contents + "the last\n");
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.undoManager().undo());
}

TEST_F(DocumentFiles, CutsLongLinesAndSaysSo) {
    const auto x = [](int count) { return std::string(count, 'x'); };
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
        EXPECT_EQ(document.text(), std::string(line).insert(kept, "\n") + "\nnext");
        EXPECT_EQ(notices, std::vector{message(Text::LongLinesCut)});
    }
}

TEST_F(DocumentFiles, OpensReadOnlyWhatItCouldNotLoadWhole) {
    load("a\x1A\r\n\x1A");
    EXPECT_FALSE(document.isReadOnly());
    for (const auto& [contents, text, notice] : {std::tuple{"a\0b"s, "a b", Text::NulsReplaced},
                                                 {"a\x1A\nz", "a\x1A", Text::TextAfterCtrlZ}}) {
        notices.clear();
        load(contents);
        EXPECT_EQ(document.text(), text);
        EXPECT_TRUE(document.isReadOnly());
        EXPECT_EQ(notices, std::vector{message(notice)});
        EXPECT_TRUE(document.save());
        EXPECT_FALSE(document.isReadOnly());
    }
}

TEST_F(DocumentFiles, KeepsEverythingWhenAWriteFails) {
    load("old\n");
    document.cursorLine().typeChar('x', 500);
    document.markBlock(MarkType::Line, {}, {});
    document.reporter.messages.clear();
    const std::string path = document.fullPath();
    const std::string nowhere = directory.path("missing/file.c");

    const bool written = [&] {
        const FileSizeLimit limit(100);
        return document.save() || document.writeMarkToFile(path) || document.saveAs(nowhere);
    }();

    EXPECT_FALSE(written);
    const std::string brokeOff = message(Text::WriteBrokeOff, path);
    EXPECT_EQ(document.reporter.messages,
              (std::vector{brokeOff, brokeOff, message(Text::OpenFailed, nowhere)}));
    EXPECT_EQ(document.fullPath(), path);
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
    EXPECT_EQ(document.picture(), "one\ntwx|o");
    EXPECT_TRUE(document.isModified());

    std::filesystem::remove(path);
    directory.write("file.c", "/*\nsecond\n");
    EXPECT_TRUE(document.reload());
    EXPECT_EQ(document.picture(), "/*\nsec|ond");
    EXPECT_EQ(document.lineAt(1).startDepth(), 1);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.undoManager().undo());
}

TEST_F(DocumentFiles, CannotSaveOverAFileThatFailedToLoad) {
    document.setFileName(directory.path());
    EXPECT_FALSE(document.load());
    EXPECT_EQ(document.lineCount(), 1);
    EXPECT_FALSE(document.hasFileName());
    EXPECT_FALSE(document.save());
}

TEST_F(DocumentFiles, GivesUpAFileThatDoesNotFitInMemory) {
    static int timesTold = 0;
    const std::new_handler tell = [] { ++timesTold; };
    const auto exhaust = [](std::string_view) {
        EXPECT_EQ(std::get_new_handler(), nullptr);
        throw std::bad_alloc();
    };
    const Options options;
    const DocumentFile file(directory.write("file.c", "one\n"), options);
    std::set_new_handler(tell);
    EXPECT_FALSE(file.readLines(exhaust, document.reporter));
    EXPECT_EQ(timesTold, 1);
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
    EXPECT_FALSE(document.writeBackup(backups.path()));
    document.cursorLine().typeChar('x');
    EXPECT_TRUE(document.writeBackup(backups.path()));
    EXPECT_EQ(backups.read("file.c"), "xold\n");
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(document.writeBackup(directory.path()));
    EXPECT_EQ(directory.read("file.c"), "old\n");
}

TEST_F(DocumentFiles, NoticesEachChangeOnDiskOnceAndRemembersItUntilSaved) {
    load("old\n");
    EXPECT_FALSE(document.checkChangedOnDisk());
    std::filesystem::last_write_time(
        document.fullPath(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_TRUE(document.checkChangedOnDisk());
    EXPECT_FALSE(document.checkChangedOnDisk());
    EXPECT_TRUE(document.changedOnDisk());
    document.save();
    EXPECT_FALSE(document.checkChangedOnDisk());
    EXPECT_FALSE(document.changedOnDisk());
    std::filesystem::remove(document.fullPath());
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
             keepingTime(path, [&] { fs::rename(directory.write("new.c", "new\n"), path); });
         },
         true},
        {"removed", [](const std::string& path) { fs::remove(path); }, false},
    };
    for (const auto& [change, make, changed] : cases) {
        load("old\n");
        make(document.fullPath());
        EXPECT_EQ(document.changedOnDisk(), changed) << change;
        EXPECT_EQ(document.checkChangedOnDisk(), changed) << change;
    }
}

}  // namespace
}  // namespace kelm
