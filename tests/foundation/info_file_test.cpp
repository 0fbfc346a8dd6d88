/*
 * Checks how an InfoFile saves and loads small binary files: a header of 140 bytes, then a body
 * written by a BinaryWriter and read by a BinaryReader. The fixture makes a fresh InfoFile for
 * each step, on one path and one reporter, so what a step leaves on disk is what the next one
 * meets. Tests also write damaged or foreign bytes straight to the path, then compare the result,
 * the messages and the bytes left behind.
 */
#include "foundation/info_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/message_buffer.h"
#include "support/file_size_limit.h"
#include "support/info_bytes.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using namespace std::string_literals;

std::string padded(std::string text, int width) {
    text.resize(width);
    return text;
}

std::string readAll(BinaryReader& body) {
    return body.readData(body.remaining());
}

/// A record of a word and a text of four bytes.
std::pair<int, std::string> readPair(BinaryReader& body) {
    // The braces make the word be read before the text; as plain function arguments the two reads
    // could run in either order.
    return {body.readWord(), body.readText(4)};
}

struct InfoFileTest : testing::Test {
    InfoFile file(InfoKind kind) { return InfoFile(kind, path, reporter); }

    ScratchDirectory scratch;
    std::string path = scratch.path("Some.INF");
    RecordingReporter reporter;
};

TEST_F(InfoFileTest, HasAnExactHeaderAndLittleEndianFields) {
    BinaryWriter body;
    body.writeByte(200);
    body.writeWord(-2);
    // Two words are read back as one long: 0x0304 comes first, as bytes 4 3, then 0x8102 as 2
    // 0x81, which gives 0x81020304. The top bit is set, so a signed reading would show.
    body.writeWord(0x0304);
    body.writeWord(0x8102);
    body.writeText("too long", 4);
    ASSERT_TRUE(file(InfoKind::Profile).save(body));

    EXPECT_EQ(scratch.read("Some.INF"), padded("ORNKVQPWMDX", 15) + padded("Kelm for Windows", 25) +
                                            padded("Tavrineq Pty Ltd", 25) +
                                            padded("Settings file. Not to be edited as text.", 50) +
                                            padded("01.00", 10) +
                                            "FILE_EXTENSION\0\xC8\xFE\xFF\4\3\2\x81too\0"s);

    const auto loaded = file(InfoKind::Profile).load([](BinaryReader& loaded) {
        // Braces read the fields in order.
        return std::tuple{loaded.readByte(), loaded.readWord(), loaded.readLong(),
                          loaded.readText(4), loaded.atEnd()};
    });
    EXPECT_EQ(loaded, std::tuple(200, 0xFFFE, 0x81020304u, "too"s, true));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(InfoFileTest, DamagedFieldsAreReadSafely) {
    // A text field keeps its last byte for the NUL, so the four bytes of "full" give three
    // letters. One byte is then left for a word: it becomes the low half, 7, and the reader notes
    // the overrun.
    BinaryReader body("full\7");
    EXPECT_EQ(body.readText(4), "ful");
    EXPECT_EQ(body.readWord(), 7);
    EXPECT_TRUE(body.overrun());
    EXPECT_EQ(body.readText(1000), "");
}

TEST_F(InfoFileTest, AListThatEndsTooSoonGivesOnlyItsWholeRecords) {
    using Records = std::vector<std::pair<int, std::string>>;
    const Records both{{1, "one"}, {2, "two"}};
    const Records first{{1, "one"}};
    const std::string records = words({1}) + field("one", 4) + words({2}) + field("two", 4);
    // The header takes 140 bytes, the count 2 and each record 6, so the whole is 154 bytes long.
    // The first record ends at 148, and the number of the second at 150.
    const std::string whole = infoHeader("FILE_MACROINFO") + words({2}) + records;
    const auto load = [&](int maxCount) {
        return file(InfoKind::MacroList).loadRecords(&BinaryReader::readWord, maxCount, readPair);
    };

    const struct {
        std::string bytes;
        std::optional<Records> records;
    } cuts[] = {
        {whole.substr(0, 60), std::nullopt},  // in the header
        {whole.substr(0, 139), std::nullopt},
        {whole.substr(0, 140), Records{}},  // at the count
        {whole.substr(0, 141), Records{}},
        {whole.substr(0, 148), first},                                // at a record boundary
        {whole.substr(0, 149), first},                                // inside a number
        {whole.substr(0, 152), first},                                // inside a text
        {infoHeader("FILE_MACROINFO") + words({3}) + records, both},  // a count above the records
    };
    for (const auto& [bytes, loaded] : cuts) {
        reporter.messages.clear();
        scratch.write("Some.INF", bytes);
        // Every cut file is reported as damaged, even where whole records come back; nullopt is
        // kept for a header that is not complete.
        EXPECT_EQ(load(9), loaded) << bytes.size();
        EXPECT_EQ(reporter.messages, std::vector{message(Text::InfoFileCorrupt, "Some.INF")});
    }

    reporter.messages.clear();
    scratch.write("Some.INF", whole);
    EXPECT_EQ(load(9), both);
    // A limit below the stored count of 2 just shortens the list, without a message.
    EXPECT_EQ(load(1), first);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(InfoFileTest, ABodyThatEndsTooSoonIsNotUsed) {
    // The text has three of its four bytes. Unlike a list, a single body has no usable part, so
    // the load gives nothing.
    scratch.write("Some.INF", infoHeader("FILE_KEYMAP") + words({1}) + "abc");
    EXPECT_FALSE(file(InfoKind::Keymap).load(readPair));
    EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, path));
}

TEST_F(InfoFileTest, AFileOfAnotherVersionIsNeitherReadNorOverwritten) {
    const std::string body(240, '\7');
    const struct {
        InfoKind kind;
        std::string bytes;
        bool replaced;
    } files[] = {
        {InfoKind::Profile, infoHeader("FILE_EXTENSION", "02.00") + body, false},
        {InfoKind::Keymap, infoHeader("FILE_KEYMAP", "02.00") + body, false},
        {InfoKind::Macro, infoHeader("FILE_KEYMACRO", "1.0"), false},
        {InfoKind::MacroList, infoHeader("FILE_MACROINFO", "02.00") + body, false},
        {InfoKind::TemplateList, infoHeader("FILE_ELECINFO", "02.00") + body, false},
        {InfoKind::ToolList, infoHeader("FILE_TOOLINFO", "02.00") + "\1newer body", false},
        // What the user replaces on purpose: a header cut short, a file of another kind.
        {InfoKind::Profile, infoHeader("FILE_EXTENSION", "02.00").substr(0, 130), true},
        {InfoKind::Keymap, infoHeader("FILE_KEYMAP").substr(0, 139), true},
        {InfoKind::Macro, infoHeader("FILE_KEYMAP", "02.00") + body, true},
    };
    for (const auto& [kind, bytes, replaced] : files) {
        reporter.messages.clear();
        scratch.write("Some.INF", bytes);
        EXPECT_FALSE(file(kind).load(readAll)) << bytes.size();
        // A refused save adds a second message to the one from the load, while a successful save
        // adds none.
        EXPECT_EQ(file(kind).save({}), replaced) << bytes.size();
        EXPECT_EQ(scratch.read("Some.INF") == bytes, !replaced) << bytes.size();
        // Relies on the order of InfoKind: the list kinds come from MacroList on and show the bare
        // name.
        const std::string shownName = kind >= InfoKind::MacroList ? "Some.INF" : path;
        EXPECT_EQ(reporter.messages.size(), replaced ? 1 : 2) << bytes.size();
        EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, shownName)) << bytes.size();
    }
}

TEST_F(InfoFileTest, EachKindReportsAMissingFileInItsOwnWay) {
    for (const InfoKind kind : {InfoKind::ToolList, InfoKind::Profile, InfoKind::Macro}) {
        EXPECT_FALSE(file(kind).load(readAll));
    }
    // Three failed loads but two messages, so at least one kind passes over a missing file in
    // silence.
    EXPECT_EQ(reporter.messages, (std::vector{message(Text::InfoFileCreateFailed, path),
                                              message(Text::MacroLoadFailed, path)}));
}

TEST_F(InfoFileTest, OnlyAListSparesAFileOfAnotherKind) {
    ASSERT_TRUE(file(InfoKind::Keymap).save({}));
    EXPECT_FALSE(file(InfoKind::Profile).load(readAll));
    EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, path));

    EXPECT_FALSE(file(InfoKind::TemplateList).save({}));
    EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, "Some.INF"));
    EXPECT_TRUE(file(InfoKind::Keymap).load(readAll));

    EXPECT_TRUE(file(InfoKind::Profile).save({}));
}

TEST_F(InfoFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(file(InfoKind::MacroList).save({}));
    const std::string before = scratch.read("Some.INF");
    BinaryWriter body;
    body.writeText("", 5000);

    // The temporary limit lasts to the end of the whole expression, so it covers the save and is
    // gone before the checks below. The inner parentheses keep the comma from splitting the
    // macro's argument.
    EXPECT_FALSE((FileSizeLimit(1000), file(InfoKind::MacroList).save(body)));
    EXPECT_EQ(reporter.last(), message(Text::InfoFileOpenFailed, "Some.INF"));
    EXPECT_EQ(scratch.read("Some.INF"), before);
}

TEST_F(InfoFileTest, AMacroNamedAfterAPipeIsNotWrittenIntoIt) {
    mkfifo(path.c_str(), 0600);
    // Someone holds the pipe open without reading: a write would go into it, or wait for good.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_FALSE(file(InfoKind::Macro).save({}));
    EXPECT_EQ(reporter.last(), message(Text::NotARegularFile, path, textOf(Text::KindPipe)));
    char byte;
    // Zero means that no writer has the pipe open, a negative result that there is nothing to read
    // yet; a result of 1 would prove a write.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
}

}  // namespace
}  // namespace kelm
