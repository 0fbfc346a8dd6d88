/*
 * Checks the conversions between UTF-8, UTF-16 and the two single-byte code pages, over all 256
 * bytes for round trips and on chosen characters for their meaning.
 */
#include "platform/system/code_page.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kelm {
namespace {

TEST(CodePage, NoByteIsLostOnAnyRoundTrip) {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), 0);
    EXPECT_EQ(utf16ToAnsi(ansiToUtf16(bytes)), bytes);
    EXPECT_EQ(utf8ToAnsi(ansiToUtf8(bytes)), bytes);
    EXPECT_EQ(ansiToOem(oemToAnsi(bytes)), bytes);
}

TEST(CodePage, CharactersKeepTheirMeaning) {
    EXPECT_EQ(ansiToUtf8("a\x80\x9F\xE9"), "a€Ÿé");
    EXPECT_EQ(oemToAnsi("a\x82\x9F\xE1\xFF"), "a\xE9\x83\xDF\xA0");
    // The emoji takes four bytes but gives one question mark; U+0080 gives another, because byte
    // 0x80 means the euro sign.
    EXPECT_EQ(utf8ToAnsi("é€Ж😀\u0080"), "\xE9\x80???");
    EXPECT_EQ(utf16ToAnsi(u"a😀b"), "a?b");
}

TEST(CodePage, MalformedUtf8IsLeftAlone) {
    for (const char* text :
         {"caf\xE9", "\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(isValidUtf8(text));
        EXPECT_EQ(utf8ToAnsi(text), text);
    }
}

}  // namespace
}  // namespace kelm
