/*
 * Checks the way from a WinHelp file to an index of its keywords, and the search through such
 * indexes. Halibut makes a real help file, whose bytes the tests cut or overwrite at known
 * offsets; buildHelpIndex then writes a text file with the count, the path, the title and the
 * keywords. HelpSearchTest puts these indexes where a HelpIndexSearch with the same Configuration
 * finds them.
 */
#include "help/help_index.h"

#include <gmock/gmock.h>

#include "foundation/binary_file.h"
#include "help/help_index_search.h"
#include "help/help_sample.h"
#include "platform/system/file_system.h"
#include "support/recording_reporter.h"
#include "support/test_desktop.h"

namespace kelm {
namespace {

using enum HelpIndexResult;
using namespace std::string_literals;

std::vector<std::string> numberedKeywords(int count) {
    std::vector<std::string> keywords;
    for (int number = 1000; number < 1000 + count; ++number) {
        keywords.push_back("keyword" + std::to_string(number));
    }
    return keywords;
}

struct HelpIndexTest : testing::Test {
    /// Where the contents of an internal file begin, after its own header.
    static std::size_t contentsOf(const std::string& bytes, const std::string& name) {
        // The directory holds the name, a NUL and then four bytes with the offset of the internal
        // file; 9 is the length of the header found there. The last occurrence of the name is
        // taken as the entry.
        const std::size_t entry = bytes.rfind(name + '\0');
        return BinaryReader(bytes.substr(entry + name.size() + 1, 4)).readLong() + 9;
    }

    std::string sample(int keywordCount) {
        return *readFile(writeHelpFile(files, "sample", "Sample", numberedKeywords(keywordCount)));
    }

    HelpIndexResult build(const std::string& bytes) {
        return buildHelpIndex(files.write("a.hlp", bytes), files.path("a.KIX"));
    }

    ScratchDirectory files;
};

TEST_F(HelpIndexTest, HoldsTheCountThePathTheTitleAndTheKeywordsOfEveryPage) {
    const std::string path = files.write("Big.HLP", sample(1234));
    // The name is given without its extension, yet the index must hold the full path with HLP as
    // the file has it.
    ASSERT_EQ(buildHelpIndex(files.path("Big"), files.path("Big.KIX")), Done);

    std::string expected = "01234\n" + path + "\nSample\n";
    for (const std::string& keyword : numberedKeywords(1234)) {
        expected += keyword + "\n";
    }
    EXPECT_EQ(files.read("Big.KIX"), expected);
}

TEST_F(HelpIndexTest, ADamagedFileIsRefusedAndLeavesNoIndex) {
    const std::string good = sample(300);
    const std::size_t directory = BinaryReader(good.substr(4, 4)).readLong() + 9;
    const std::size_t system = contentsOf(good, "|SYSTEM");
    const std::size_t tree = contentsOf(good, "|KWBTREE");
    // Pages start 38 bytes into the contents of a tree, with the entry count at +2 and the next
    // page at +6. So tree + 40 is the count of the first keyword page, and tree + 38 + 2048 + 6
    // the link of the second.
    const struct {
        const char* damage;
        std::size_t offset;
        std::string bytes;
        HelpIndexResult result = UnknownFormat;
    } cases[] = {
        {"magic", 0, "??"},
        {"directory beyond the end", 4, "\xF0\xFF\xFF\xFF"},
        {"empty directory page that follows itself", directory + 40, "\0\0\xFF\xFF\0\0"s},
        {"long name", directory + 46, std::string(51, 'x'), BadDirectoryEntry},
        {"no system file", good.rfind("|SYSTEM"), "|X"},
        {"system magic", system, "?"},
        {"huge system file", system - 5, "\xFF\xFF\xFF\x7F"},
        {"huge record", system + 14, "\xFF\xFF"},
        {"no keyword tree", good.rfind("|KWBTREE"), "|X", NoKeywords},
        {"no pages", tree + 30, "\0\0"s},
        {"odd page size", tree + 30, "\x4D\0"s},
        {"too many entries", tree + 40, "\xFF\xFF"},
        {"second page leads back to the first", tree + 38 + 2048 + 6, "\0\0"s},
        {"next page beyond the last", tree + 44, "\x00\x70"s},
    };
    for (const auto& [damage, offset, bytes, result] : cases) {
        // A good index is built first, so the check below shows that the failed build removed it
        // and did not merely write none.
        ASSERT_EQ(build(good), Done);
        // The bytes are overwritten in place, so the file keeps its length and the other offsets
        // stay right.
        EXPECT_EQ(build(std::string(good).replace(offset, bytes.size(), bytes)), result) << damage;
        EXPECT_FALSE(fileExists(files.path("a.KIX"))) << damage;
    }
    EXPECT_EQ(buildHelpIndex(files.path("none.hlp"), files.path("a.KIX")), HelpFileNotOpened);
    EXPECT_EQ(buildHelpIndex(files.path("sample.hlp"), files.path("no/a.KIX")), IndexNotWritten);
}

TEST_F(HelpIndexTest, AFileThatIsCutShortGivesAllOfItsKeywordsOrFails) {
    const std::string good = sample(300);
    for (std::size_t size = 0; size < good.size(); size += 7) {
        const HelpFileSummary summary = readHelpFile(good.substr(0, size));
        ASSERT_TRUE(summary.result == UnknownFormat || summary.keywords.size() == 300) << size;
    }
}

TEST_F(HelpIndexTest, TheOldFormatGivesAShortTitleAndAMissingOneGivesTheFileName) {
    std::string bytes = sample(1);
    const std::size_t system = contentsOf(bytes, "|SYSTEM");
    // With this value the title is read from a fixed place, 12 bytes into the contents, and is cut
    // to 32 of the 40 characters written there.
    bytes[system + 2] = 15;
    bytes.replace(system + 12, 40, 40, 't');
    EXPECT_THAT(readHelpFile(bytes).titles, testing::ElementsAre(std::string(32, 't')));

    bytes[system + 12] = '\0';
    ASSERT_EQ(build(bytes), Done);
    EXPECT_THAT(files.read("a.KIX"), testing::EndsWith("\na.hlp\nkeyword1000\n"));
}

struct HelpSearchTest : testing::Test {
    std::string install(const std::string& name, const std::vector<std::string>& keywords) {
        const std::string path = writeHelpFile(home, name, "About " + name, keywords);
        EXPECT_EQ(buildHelpIndex(path, helpIndexPath(configuration, path)), Done);
        return path;
    }

    TestDesktop desktop;
    ScratchDirectory home;
    Configuration configuration{home.path()};
    RecordingReporter reporter;
    HelpIndexSearch search{configuration, reporter};
};

TEST_F(HelpSearchTest, FindsEachFileOnceByTheBeginningOfAKeyword) {
    using enum HelpSearchResult;
    EXPECT_EQ(search.search("open"), NoIndex);
    // The tail of the overlong keyword must not turn up as a keyword of its own when the index is
    // read.
    install("lib.1", {"open", "opendir", std::string(80, 'x') + "tail"});
    const std::string second = install("lib.2", {"OpenFile", "read"});

    EXPECT_EQ(search.search("OPEN"), SeveralHits);
    // OPEN fits three keywords, but open and opendir are in the same file, which counts once.
    ASSERT_EQ(search.hits().size(), 2);
    EXPECT_EQ(search.hits()[1].title, "About lib.2");
    EXPECT_EQ(search.search("rea"), OneHit);
    EXPECT_EQ(search.chosenHelpFile(), second);
    for (const char* absent : {"reader", "tail", "About"}) {
        EXPECT_EQ(search.search(absent), NoHit) << absent;
    }
    EXPECT_EQ(reporter.last(), "Topic 'About' not found.");
}

TEST_F(HelpSearchTest, ReadsAnIndexWithCrLfLineEnds) {
    // The help file has to exist, even if empty, because a search deletes the index of a file that
    // has gone.
    const std::string path = home.write("dos.hlp", "");
    home.write(helpIndexPath(configuration, path),
               "00002\r\n" + path + "\r\nDOS Help\r\nalpha\r\nbeta\r\n");

    EXPECT_EQ(search.search("beta"), HelpSearchResult::OneHit);
    EXPECT_EQ(search.chosenHelpFile(), path);
    EXPECT_EQ(search.hits()[0].title, "DOS Help");
}

TEST_F(HelpSearchTest, KeepsTwentyHitsAndStillDeletesTheIndexOfAFileThatHasGone) {
    const std::string kept = install("a", {"word"});
    for (char letter = 'b'; letter < 'z'; ++letter) {
        buildHelpIndex(kept, helpIndexPath(configuration, std::string(1, letter)));
    }
    const std::string gone = install("z", {"word"});
    removeFile(gone);

    search.search("word");
    EXPECT_EQ(search.hits().size(), 20);
    // There were 26: one for a, 24 from the loop, which all point to the file of a, and one for z.
    // The search keeps only 20 hits but still gets to the index of z and deletes it.
    EXPECT_EQ(installedHelpIndexes(configuration).size(), 25);
    EXPECT_FALSE(fileExists(helpIndexPath(configuration, gone)));
}

}  // namespace
}  // namespace kelm
