/*
 * Checks how a TextFileReader cuts a file into lines: at CR LF or LF, at a length limit, across
 * block borders and up to a Ctrl+Z. The fixture reads the contents to the end and keeps the
 * reader, so a test can then ask for its flags.
 */
#include "foundation/text_file_reader.h"

#include <gtest/gtest.h>

#include "support/scratch_directory.h"

namespace kelm {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

struct TextFileReaderTest : testing::Test {
    Lines read(std::string_view contents, LineEnds ends, int longest = TextFileReader::unlimited) {
        reader.emplace(scratch.write("file", contents), ends);
        EXPECT_TRUE(reader->open());
        Lines lines;
        while (const auto line = reader->readLine(longest)) {
            lines.emplace_back(*line);
        }
        return lines;
    }

    ScratchDirectory scratch;
    std::optional<TextFileReader> reader;
};

TEST_F(TextFileReaderTest, SplitsAtLineEndsAndAtTheLimit) {
    // The limit is 4. A line of exactly 4 characters takes its line end with it, so no empty line
    // follows, while 12345 gives 1234 and 5. With CrLf, a lone CR or LF is text.
    const struct {
        const char* contents;
        LineEnds ends;
        Lines lines;
    } cases[] = {
        {"", LineEnds::CrLf, {}},
        {"a\r\n\r\nb", LineEnds::CrLf, {"a", "", "b"}},
        {"a\rb\r\nc\nd\r\n\r", LineEnds::CrLf, {"a\rb", "c\nd", "\r"}},
        {"a\r\n\nb\r\r\n", LineEnds::Lf, {"a", "", "b\r"}},
        {"1234\r\n12345\r\n12345678\r\n", LineEnds::CrLf, {"1234", "1234", "5", "1234", "5678"}},
        {"1234\n12345\n123456", LineEnds::Lf, {"1234", "1234", "5", "1234", "56"}},
    };
    for (const auto& [contents, ends, lines] : cases) {
        EXPECT_EQ(read(contents, ends, 4), lines);
    }
}

TEST_F(TextFileReaderTest, BlockBordersDoNotShow) {
    // At blockSize - 1 the CR is the last byte of the first block and the LF opens the second; the
    // other lengths put the pair just around that border.
    for (int length = BufferedFile::blockSize - 3; length <= BufferedFile::blockSize; ++length) {
        const Lines lines = {std::string(length, 'a'), std::string(3 * length, 'b'), "c"};
        for (const LineEnds ends : {LineEnds::CrLf, LineEnds::Lf}) {
            EXPECT_TRUE(read(lines[0] + "\r\n" + lines[1] + "\r\nc", ends) == lines) << length;
        }
    }
}

TEST_F(TextFileReaderTest, SteppingBackReturnsTheLineEndToo) {
    TextFileReader file(scratch.write("file", "abcd\r\nef\x1A"), LineEnds::CrLf);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.readLine(4), "abcd");
    // Goes back over two characters of text and the line end as well: counted in bytes, it would
    // stop before the CR LF and give an empty line.
    file.stepBack(2);
    EXPECT_EQ(file.readLine(4), "cd");
    EXPECT_EQ(file.readLine(4), "ef\x1A");
    file.stepBack(9);
    EXPECT_EQ(file.readLine(4), "ef\x1A");
    EXPECT_EQ(file.readLine(4), std::nullopt);
}

TEST_F(TextFileReaderTest, TellsWhatTheLinesDoNotHold) {
    EXPECT_EQ(read("a\0b\n"s, LineEnds::Lf), Lines{"a b"});
    EXPECT_TRUE(reader->nulsReplaced());

    const std::string padded = "a\x1A\x1A\r\n" + std::string(20'000, '\0');
    EXPECT_EQ(read(padded, LineEnds::Lf), Lines{"a\x1A"});
    // A second Ctrl+Z, a line end and NULs after the first Ctrl+Z count as padding, not as text.
    EXPECT_FALSE(reader->textFollowsCtrlZ() || reader->nulsReplaced() || reader->readFailed());
    EXPECT_EQ(read(padded + "more\n", LineEnds::Lf), Lines{"a\x1A"});
    EXPECT_TRUE(reader->textFollowsCtrlZ());
}

TEST_F(TextFileReaderTest, AProgramsOutputGoesOnAfterACtrlZ) {
    TextFileReader output(scratch.write("file", "a\x1A\0b\nc\x1A"s), LineEnds::Lf, CtrlZ::Ordinary);
    ASSERT_TRUE(output.open());
    EXPECT_EQ(output.readLine(), "a\x1A b");
    EXPECT_EQ(output.readLine(), "c\x1A");
    EXPECT_EQ(output.readLine(), std::nullopt);
    EXPECT_FALSE(output.textFollowsCtrlZ());
}

TEST_F(TextFileReaderTest, AReadErrorIsNotTheEndOfTheFile) {
    EXPECT_FALSE(TextFileReader(scratch.path()).open());

    TextFileReader unreadable("/proc/self/mem");
    // Opening works, but the first read is at address 0, which is not mapped and so gives an
    // error.
    ASSERT_TRUE(unreadable.open());
    EXPECT_EQ(unreadable.readLine(), std::nullopt);
    EXPECT_TRUE(unreadable.readFailed());
}

}  // namespace
}  // namespace kelm
