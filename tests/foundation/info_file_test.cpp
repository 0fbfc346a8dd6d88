#include "foundation/info_file.h"

#include <gtest/gtest.h>

#include "foundation/message_buffer.h"
#include "support/file_size_limit.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using namespace std::string_literals;

std::string padded(std::string text, int width) {
    text.resize(width);
    return text;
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
    body.writeWord(0x0304);
    body.writeWord(0x8102);
    body.writeText("too long", 4);
    ASSERT_TRUE(file(InfoKind::Profile).save(body));

    EXPECT_EQ(scratch.read("Some.INF"), padded("ORNKVQPWMDX", 15) + padded("Kelm for Windows", 25) +
                                            padded("Tavrineq Pty Ltd", 25) +
                                            padded("Settings file. Not to be edited as text.", 50) +
                                            padded("01.00", 10) +
                                            "FILE_EXTENSION\0\xC8\xFE\xFF\4\3\2\x81too\0"s);

    InfoBody loaded = file(InfoKind::Profile).load().value();
    EXPECT_TRUE(loaded.isCurrentVersion);
    EXPECT_EQ(loaded.readByte(), 200);
    EXPECT_EQ(loaded.readWord(), 0xFFFE);
    EXPECT_EQ(loaded.readLong(), 0x81020304);
    EXPECT_EQ(loaded.readText(4), "too");
    EXPECT_TRUE(loaded.atEnd() && !loaded.overrun());
}

TEST_F(InfoFileTest, DamagedFieldsAreReadSafely) {
    BinaryReader body("full\7");
    EXPECT_EQ(body.readText(4), "ful");
    EXPECT_EQ(body.readWord(), 7);
    EXPECT_TRUE(body.overrun());
    EXPECT_EQ(body.readText(1000), "");
}

TEST_F(InfoFileTest, AnotherVersionIsNotCarriedIntoTheNextSave) {
    ASSERT_TRUE(file(InfoKind::ToolList).save({}));
    scratch.write("Some.INF", scratch.read("Some.INF").replace(115, 2, "02") + "longer body");
    EXPECT_FALSE(file(InfoKind::ToolList).load().value().isCurrentVersion);

    ASSERT_TRUE(file(InfoKind::ToolList).save({}));
    const InfoBody saved = file(InfoKind::ToolList).load().value();
    EXPECT_TRUE(saved.isCurrentVersion && saved.atEnd());
}

TEST_F(InfoFileTest, EachKindReportsAMissingFileInItsOwnWay) {
    for (const InfoKind kind : {InfoKind::ToolList, InfoKind::Profile, InfoKind::Macro}) {
        EXPECT_FALSE(file(kind).load());
    }
    EXPECT_EQ(reporter.messages, (std::vector{message(Text::InfoFileCreateFailed, path),
                                              message(Text::MacroLoadFailed, path)}));
}

TEST_F(InfoFileTest, OnlyAListSparesAFileOfAnotherKind) {
    ASSERT_TRUE(file(InfoKind::Keymap).save({}));
    EXPECT_FALSE(file(InfoKind::Profile).load());
    EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, path));

    EXPECT_FALSE(file(InfoKind::TemplateList).save({}));
    EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, "Some.INF"));
    EXPECT_TRUE(file(InfoKind::Keymap).load());

    EXPECT_TRUE(file(InfoKind::Profile).save({}));
}

TEST_F(InfoFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(file(InfoKind::MacroList).save({}));
    const std::string before = scratch.read("Some.INF");
    BinaryWriter body;
    body.writeText("", 5000);

    EXPECT_FALSE((FileSizeLimit(1000), file(InfoKind::MacroList).save(body)));
    EXPECT_EQ(reporter.last(), message(Text::InfoFileOpenFailed, "Some.INF"));
    EXPECT_EQ(scratch.read("Some.INF"), before);
}

}  // namespace
}  // namespace kelm
