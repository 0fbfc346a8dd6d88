/*
 * Checks that DynString keeps positions and lengths within its text, whatever the caller passes,
 * and that its capacity follows the text. Most edits stand in one table of text before, edit and
 * text after, so a new edge case needs only a new row.
 */
#include "foundation/dyn_string.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(DynString, EditsStayInsideTheText) {
    // Positions are brought into range: inserting at 10 in "abc" appends, and at -3 it prepends.
    // Inserting a view of the string into itself must use the old text, though the buffer changes
    // meanwhile. A write through charRef(3), just past the end, must leave the text alone.
    const struct {
        const char* before;
        void (*edit)(DynString&);
        const char* after;
    } cases[] = {
        {"abc", [](DynString& s) { s.insertChar('x', 10); }, "abcx"},
        {"abc", [](DynString& s) { s.insert("xy", -3); }, "xyabc"},
        {"abc", [](DynString& s) { s.insert(s.view().substr(1), 0); }, "bcabc"},
        {"abc", [](DynString& s) { s = std::as_const(s); }, "abc"},
        {"abc", [](DynString& s) { s.erase(1, 10); }, "a"},
        {"abc", [](DynString& s) { s.erase(3, 1); }, "abc"},
        {"abc", [](DynString& s) { s.truncate(-1); }, "abc"},
        {"abc", [](DynString& s) { s.charRef(3) = 'x'; }, "abc"},
        {"abc", [](DynString& s) { s = s.substring(1, 10); }, "bc"},
        {"abc", [](DynString& s) { s = s.substring(5, 2); }, ""},
        {"", [](DynString& s) { s.dropLast(); }, ""},
        {"a.b.c", [](DynString& s) { s.cutAtLast('.'); }, "a.b"},
        {"name", [](DynString& s) { s.cutAtLast('.'); }, ""},
        {"  a b ", [](DynString& s) { s.trim(); }, "a b"},
        {"   ", [](DynString& s) { s.trim(); }, ""},
        {"a\xE9", [](DynString& s) { s.toUpper(); }, "A\xE9"},
        {"abc", [](DynString& s) { s.alignLeft(5); }, "abc  "},
        {"abc", [](DynString& s) { s.alignCentre(8); }, "  abc   "},
        {"abc", [](DynString& s) { s.alignRight(2); }, "bc"},
        {"abc", [](DynString& s) { s.alignRight(4); }, " abc"},
        {"abc", [](DynString& s) { s.padLeftOrCut(2); }, "ab"},
    };
    for (const auto& test : cases) {
        DynString text(test.before);
        test.edit(text);
        // The pointer difference is the index of the failing row, counted from 0.
        EXPECT_EQ(text.view(), test.after) << "case " << &test - cases;
    }
}

TEST(DynString, ReadsOutsideTheTextFindNothing) {
    const DynString text("abca");
    EXPECT_EQ(text.charAt(4), '\0');
    EXPECT_EQ(text.findChar('a', 1), 3);
    EXPECT_EQ(text.findChar('a', 4), DynString::notFound);
    EXPECT_EQ(DynString().lastChar(), '\0');
}

TEST(DynString, GrowsInSmallStepsWithoutLimit) {
    const DynString original("abc");
    DynString copy = original;
    // A string made from text has 16 places to spare, 3 + 16, while the copy has 16 in all. The 14
    // characters added below make 17, which no longer fit, and the capacity becomes 31.
    EXPECT_EQ(original.capacity(), 19);
    EXPECT_EQ(copy.capacity(), 16);
    for (int i = 0; i < 14; ++i) {
        copy.append('x');
    }
    EXPECT_EQ(copy.capacity(), 31);

    // More than 65,535 characters, so a 16-bit length would fail here.
    copy.append(DynString('y', 70'000));
    EXPECT_EQ(copy.countChar('y'), 70'000);
    copy.truncate(2);
    // Asking for no room gives up the spare places but never cuts the text, so 2 remain.
    EXPECT_EQ(copy.reserve(0), 2);
    EXPECT_EQ(concatenate(copy, original).view(), "ababc");
}

}  // namespace
}  // namespace kelm
