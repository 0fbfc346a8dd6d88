/*
 * Checks the binary layout of a profile file by building one byte by byte, loading it and
 * comparing what is saved with the same bytes. Damaged variants of it, cut short or with a wrong
 * header, have to be refused.
 */
#include "syntax/extension_profile.h"

#include <gtest/gtest.h>

#include "foundation/message_buffer.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using namespace std::string_literals;

// The sum of the three header fields, 115 + 10 + 15. The tests use it to skip the header or to cut
// the file at a place in the body.
constexpr int headerSize = 140;

// Pads with NUL bytes up to the width, and cuts off a longer text.
std::string field(std::string text, int width) {
    text.resize(width);
    return text;
}

std::string header(const std::string& version = "01.00",
                   const std::string& kind = "FILE_EXTENSION") {
    return field("ORNKVQPWMDX", 115) + field(version, 10) + field(kind, 15);
}

// The count of keywords lies at offset 115 of the body, as two bytes with the low one first. Each
// keyword follows as a two-byte length and 21 bytes of text. The entry kept belongs to a later
// list: it is no keyword, but has to survive a save.
std::string pascalBody() {
    return field("Pascal sources", 36) + "(*\0"s + "PAS\0"s + "*)\0"s + field(";:=", 61) +
           "!\0\0"s + "'$^" + "\1\0"s +                                           //
           "\2\0"s + "\5\0"s + field("begin", 21) + "\3\0"s + field("End", 21) +  //
           "\0\0"s +                                                              //
           "\1\0"s + "\4\0"s + field("kept", 21) +                                //
           "\0\0"s;
}

struct ExtensionProfileTest : testing::Test {
    bool load(const std::string& bytes) {
        return profile.load(directory.write("P.PRF", bytes), reporter);
    }

    ScratchDirectory directory;
    RecordingReporter reporter;
    ExtensionProfile profile;
};

TEST_F(ExtensionProfileTest, ReadsEveryFieldAndWritesItBackSorted) {
    ASSERT_TRUE(load(header() + pascalBody()));
    EXPECT_EQ(profile.description(), "Pascal sources");
    EXPECT_EQ(profile.extension(), "PAS");
    EXPECT_EQ(profile.commentStart() + profile.commentEnd() + profile.lineComment(), "(**)!");
    EXPECT_EQ(profile.delimiters(), ";:=");
    EXPECT_EQ((std::string{profile.quoteChar, profile.preprocessorChar, profile.escapeChar}),
              "'$^");
    EXPECT_TRUE(profile.hasKeyword("END"));
    EXPECT_FALSE(profile.hasKeyword("kept"));

    // Given out of order on purpose. The saved body has begin before End, which plain byte order
    // would reverse, as capitals come first.
    profile.setKeywords({"End", "begin"});
    ASSERT_TRUE(profile.save(directory.path("Q.PRF"), reporter));
    EXPECT_EQ(directory.read("Q.PRF").substr(headerSize), pascalBody());
}

TEST_F(ExtensionProfileTest, KeepsItsDefaultsWhenTheFileIsDamagedOrOfAnotherVersion) {
    const std::string whole = header() + pascalBody();
    // The cuts fall into different fields of the layout in pascalBody; the last variant announces
    // 65535 keywords and holds none.
    for (const std::string& bytes : {
             header("01.00", "FILE_KEYMAP") + pascalBody(), header("02.00") + pascalBody(),
             whole.substr(0, 139),                            // in the header
             whole.substr(0, headerSize + 20),                // in a text
             whole.substr(0, headerSize + 115),               // at the count of keywords
             whole.substr(0, headerSize + 130),               // in a keyword
             whole.substr(0, headerSize + 115) + "\xFF\xFF",  // a count above the keywords
         }) {
        reporter.messages.clear();
        EXPECT_FALSE(load(bytes)) << bytes.size();
        EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, directory.path("P.PRF")));
        // By the later cuts PAS has already been passed in the file, so a load that kept what it
        // had read before failing would show up here.
        EXPECT_EQ(profile.extension(), "*.T");
        EXPECT_EQ(profile.keywords().size(), 55);
    }
}

}  // namespace
}  // namespace kelm
