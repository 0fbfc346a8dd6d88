/*
 * Checks the small text helpers: searching and comparing without regard to ASCII case, reading and
 * padding numbers, trimming blanks, and filling in message formats.
 */
#include <gtest/gtest.h>

#include "foundation/ascii.h"
#include "foundation/message_buffer.h"

namespace kelm {
namespace {

TEST(TextRoutines, FindTextInAnyCaseAtEveryPlace) {
    for (int before = 0; before < 50; ++before) {
        for (const int after : {0, 1, 20}) {
            const std::string text = std::string(before, 'a') + "aB[" + std::string(after, 'x');
            ASSERT_EQ(findTextNoCase(text, "Ab["), before);
            // [ and { differ by the same bit as a capital and its small letter, yet must not
            // match.
            ASSERT_EQ(findTextNoCase(text, "Ab{"), std::nullopt);
        }
    }
    EXPECT_EQ(findTextNoCase("\xE9", "\xC9"), std::nullopt);
    EXPECT_EQ(findTextNoCase("", ""), 0);
}

TEST(TextRoutines, LettersCompareAsCapitals) {
    // The underscore lies between the capitals and the small letters, so a sorts before it only
    // when taken as A.
    EXPECT_LT(compareNoCase("a", "_"), 0);
    EXPECT_LT(compareNoCase("ab", "ABC"), 0);
    EXPECT_GT(compareNoCase("\xE9", "z"), 0);
}

TEST(TextRoutines, NumbersAndBlanks) {
    EXPECT_EQ(leadingNumber(" \t-12x"), -12);
    EXPECT_EQ(leadingNumber("x1"), 0);
    EXPECT_EQ(leadingNumber("99999999999999999999999"), 2147483647);
    EXPECT_EQ(zeroPadded(7, 3), "007");
    EXPECT_EQ(zeroPadded(12345, 3), "12345");
    EXPECT_EQ(trimTrailingBlanks("   "), " ");
}

TEST(TextRoutines, AnArgumentIsNeverReadAsAFormat) {
    // A missing argument leaves nothing, and the unknown %n stays as it is.
    EXPECT_EQ(MessageBuffer::format("%s|%d|%s|%n 5%%", {"%s%n", "7"}), "%s%n|7||%n 5%");
}

}  // namespace
}  // namespace kelm
