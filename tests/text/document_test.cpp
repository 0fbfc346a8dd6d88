/*
 * Checks editing, bookmarks, brace matching, the line length limit and change reports on documents
 * held in memory. Texts are written as pictures, which a LooseDocument is built from and which
 * picture() gives back: | is the cursor, ~ a column past the end of the line, and ^ the line after
 * the last. One comparison thus covers both text and cursor.
 */
#include "text/document.h"

#include <gtest/gtest.h>

#include "support/loose_document.h"

namespace kelm {
namespace {

TEST(Document, MovesAndEditsLines) {
    const struct {
        const char* before;
        void (*edit)(Document&);
        const char* after;
        bool insertMode = true;
    } cases[] = {
        {"\t|a\nbcdefg", [](Document& d) { d.cursorDown(); }, "\ta\nbcde|fg"},
        {"a|\nb", [](Document& d) { d.moveToLine(15); }, "a\nb\n^~|"},
        {"|a\nb", [](Document& d) { d.moveToLine(-1); }, "a\nb\n^|"},
        {"a|b", [](Document& d) { d.enter(); }, "a\n|b"},
        {"|ab", [](Document& d) { d.enter(); }, "\n|ab"},
        {"ab~|\nc", [](Document& d) { d.enter(); }, "ab\n|\nc"},
        {"ab|", [](Document& d) { d.enter(); }, "ab\n|"},
        {"ab|", [](Document& d) { d.gotoLastLine(), d.enter(); }, "ab\n\n^|"},
        {"a|b\nc", [](Document& d) { d.enter(); }, "ab\n|c", false},
        {"a|b\nc", [](Document& d) { d.enter(true); }, "a\n|b\nc", false},
        {"one two|", [](Document& d) { d.wrapAtCursor(); }, "one \ntwo|"},
        {"one t|wo x", [](Document& d) { d.wrapAtCursor(); }, "one \nt|wo x"},
        {"one |\nx", [](Document& d) { d.wrapAtCursor(); }, "one \n|\nx"},
        {"onetwo|", [](Document& d) { d.wrapAtCursor(); }, "onetwo|"},
        {"abcd|\n\tx", [](Document& d) { d.deleteLine(0); }, "\t|x"},
    };
    for (const auto& [before, edit, after, insertMode] : cases) {
        LooseDocument document(before);
        document.options.insertMode = insertMode;
        edit(document);
        EXPECT_EQ(document.picture(), after);
    }
}

TEST(Document, KeepsBookmarks) {
    LooseDocument document("a\nb|\nc");
    EXPECT_EQ(document.gotoBookmark(3), BookmarkResult::NotSet);
    // 3 is accepted, 10 and -1 are not, and a valid but unused number gives NotSet.
    EXPECT_EQ(document.setBookmark(10), BookmarkResult::BadNumber);
    EXPECT_EQ(document.gotoBookmark(-1), BookmarkResult::BadNumber);
    document.setBookmark(3);
    document.gotoLastLine();
    EXPECT_EQ(document.gotoBookmark(3), BookmarkResult::Done);
    // The bookmark was set at column 1, yet going to it lands at the start of the line.
    EXPECT_EQ(document.picture(), "a\n|b\nc");
}

TEST(Document, MatchesBraces) {
    using enum BraceMatch::Result;
    const struct {
        const char* picture;
        BraceMatch (Document::*match)() const;
        BraceMatch expected;
    } cases[] = {
        {"|{ {(}\n\n x}}", &Document::matchBrace, {Found, 2, 2}},
        {"[[ [\n]|]", &Document::matchBrace, {Found, 0, 1}},
        {"|(()", &Document::matchBrace, {NoPartner}},
        {"(|)", &Document::matchBraceForward, {WrongDirection}},
        {"|()", &Document::matchBraceReverse, {WrongDirection}},
        {"()|", &Document::matchBrace, {NotABrace}},
    };
    for (const auto& [picture, match, expected] : cases) {
        const auto [result, line, index] = (LooseDocument(picture).*match)();
        // Line and index are compared for failures too, which must leave them at their defaults.
        EXPECT_EQ(std::tie(result, line, index),
                  std::tie(expected.result, expected.line, expected.index))
            << picture;
    }
}

TEST(Document, RefusesWhatWouldMakeALineTooLong) {
    const auto pasting = [](MarkType type, const std::string& text) {
        return [=](LooseDocument& d) {
            d.clipboard.putText(text, type);
            return d.paste();
        };
    };
    const std::function<bool(LooseDocument&)> edits[] = {
        [](auto& d) { return d.cursorLine().typeChar('y', 1021); },
        [](auto& d) { return d.joinNextLine(); },
        [](auto& d) { return d.cursorLine().deleteChars(1); },
        [](auto& d) { return d.shiftMark(4, false); },
        [](auto& d) { return d.deleteMark(); },
        [](auto& d) { return d.cutMark(); },
        pasting(MarkType::Column, "ab\r\ncd\r\n"),
        pasting(MarkType::Line, "ab\r\n" + std::string(1025, 'y')),
        pasting(MarkType::Stream, "ab\r\n" + std::string(1025, 'y') + "\r\n"),
    };
    const std::string before = "ab~~|\n" + std::string(1023, 'x');
    for (const auto& edit : edits) {
        // The edits have no names; the distance from the start of the array tells which one
        // failed. The loop variable must stay a reference for that.
        SCOPED_TRACE(&edit - edits);
        LooseDocument document(before);
        document.markBlock(MarkType::Stream, {4, 0}, {1, 1});
        EXPECT_FALSE(edit(document));
        EXPECT_EQ(document.picture(), before);
        EXPECT_FALSE(document.isModified());
        EXPECT_EQ(document.reporter.last(), "A line can not hold more than 1024 characters.");
    }
}

TEST(Document, TellsItsPaneWhatChanged) {
    LooseDocument document("a\nb|\nc\nd*/\ne");
    // Both take methods hand over what has gathered and reset it, so this clears what building the
    // document left behind.
    document.takeRepaintLines();
    document.takeLayoutChanged();

    document.cursorLine().typeChar('/');
    EXPECT_EQ(document.takeRepaintLines(), (LineRange{1, 1}));
    document.cursorLine().typeChar('*');
    EXPECT_EQ(document.takeRepaintLines(), (LineRange{1, 3}));
    EXPECT_FALSE(document.takeLayoutChanged());

    document.cursorLine().typeChar('x', 90);
    EXPECT_TRUE(document.takeLayoutChanged());
    EXPECT_EQ(document.longestWidth(), 93);
    document.splitCursorLine();
    EXPECT_TRUE(document.takeLayoutChanged());
    // A split moves every line below it, so the range has no end.
    EXPECT_EQ(document.takeRepaintLines(), (LineRange{1, LineRange::endless}));
    EXPECT_EQ(document.takeRepaintLines(), std::nullopt);
}

}  // namespace
}  // namespace kelm
