/*
 * Checks marked blocks in a document: copying, cutting, writing to a file, pasting, changing case
 * and shifting. The tests mostly run tables of cases over the shapes Line, Stream, Cua and Column.
 * Points are given as column and line, and a tab reaches to the next multiple of four columns. In
 * a picture the bar is the cursor, a tilde is a column past the text, and a caret is the position
 * past the last line.
 */
#include <gtest/gtest.h>

#include "foundation/message_buffer.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using enum MarkType;
using namespace std::string_view_literals;

TEST(DocumentBlocks, CopiesWritesAndCutsEachShape) {
    // The end column is not included, and the points may come in either order: Stream from 8 back
    // to 4 copies ef and two blanks. Cua does not pad what it copies, but when it starts past the
    // end of a line, the cut fills that line with blanks up to the mark, as in the g row.
    const struct {
        MarkType type;
        TextPoint from, to;
        const char* copied;
        const char* left;
    } cases[] = {
        {Line, {2, 1}, {2, 1}, "g", "abcdef\n|\thijk"},
        {Line, {0, 1}, {0, 3}, "g\r\n\thijk\r\n", "abcdef\n^|"},
        {Stream, {8, 0}, {4, 0}, "ef  ", "abcd|\ng\n\thijk"},
        {Stream, {5, 0}, {6, 2}, "f\r\ng\r\n\thi\r\n", "abcde|jk"},
        {Cua, {2, 0}, {3, 1}, "cdef\r\ng\r\n", "ab|\n\thijk"},
        {Cua, {3, 1}, {5, 2}, "\r\n\th\r\n", "abcdef\ng  |ijk"},
        {Column, {6, 0}, {4, 2}, "ef\r\n  \r\nhi\r\n", "abcd|\ng\n\tjk"},
    };
    const ScratchDirectory directory;
    for (const auto& [type, from, to, copied, left] : cases) {
        LooseDocument document("abcdef\ng\n\thijk");
        document.options.fileWrite = false;
        document.markBlock(type, from, to);
        EXPECT_TRUE(document.writeMarkToFile(directory.path("mark")));
        // Text from a single line has no line break on the clipboard, but the file still ends with
        // one.
        EXPECT_EQ(directory.read("mark"),
                  std::string(copied) + (from.line == to.line ? "\r\n" : ""));
        EXPECT_TRUE(document.cutMark());
        EXPECT_EQ(document.clipboard.text(), copied);
        EXPECT_EQ(document.clipboard.markType(), type);
        EXPECT_EQ(document.picture(), left);
    }
}

// Every shape of mark reaching the position past the last line, which holds no text. What a cut
// takes, pasted back, is the text as it was; the file written holds each copied line once.
TEST(DocumentBlocks, TakeNothingFromThePositionPastTheLastLine) {
    const struct {
        MarkType type;
        TextPoint from, to;
        std::string_view copied, written, left;
    } cases[] = {
        {Line, {3, 2}, {3, 3}, "\thijk\r\n", "\thijk\r\n", "abcdef\ng\n^|"},
        {Line, {0, 3}, {0, 3}, "", "", "abcdef\ng\n\thijk\n^|"},
        {Stream, {0, 1}, {0, 3}, "g\r\n\thijk\r\n\r\n", "g\r\n\thijk\r\n", "abcdef\n^|"},
        {Cua, {0, 0}, {2, 3}, "abcdef\r\ng\r\n\thijk\r\n\r\n", "abcdef\r\ng\r\n\thijk\r\n", "^|"},
        {Stream, {5, 2}, {0, 3}, "ijk", "ijk\r\n", "abcdef\ng\n\th|"},
        {Stream, {3, 0}, {4, 3}, "def\r\ng\r\n\thijk\r\n", "def\r\ng\r\n\thijk\r\n", "abc|"},
        {Stream, {1, 3}, {4, 3}, "", "", "abcdef\ng\n\thijk\n^~|"},
        {Column, {0, 1}, {1, 3}, "g\r\n\t\r\n", "g\r\n\t\r\n", "abcdef\n|\nhijk"},
        {Column, {2, 3}, {5, 3}, "", "", "abcdef\ng\n\thijk\n^~~|"},
    };
    const ScratchDirectory directory;
    for (const auto& [type, from, to, copied, written, left] : cases) {
        LooseDocument document("abcdef\ng\n\thijk");
        document.options.fileWrite = false;
        document.markBlock(type, from, to);
        EXPECT_TRUE(document.writeMarkToFile(directory.path("mark")));
        EXPECT_EQ(directory.read("mark"), written) << copied;
        // A cut succeeds even where the mark covers no text and the clipboard receives nothing.
        EXPECT_TRUE(document.cutMark());
        EXPECT_EQ(document.clipboard.text(), copied);
        EXPECT_EQ(document.picture(), left) << copied;
        EXPECT_TRUE(document.paste());
        EXPECT_EQ(document.text(), "abcdef\ng\n\thijk") << copied;
    }
}

TEST(DocumentBlocks, KeepsAMarkThatIsTooLargeForTheClipboard) {
    LooseDocument document;
    for (int i = 0; i < 600; ++i) {
        document.insertLine(std::string(98, 'x'));
    }
    // Marks 550 lines, each 98 characters and a line break of two, which makes 55,000 bytes.
    document.markBlock(Line, {0, 50}, {0, 599});
    EXPECT_FALSE(document.cutMark());
    EXPECT_EQ(document.reporter.notices, std::vector{message(Text::MarkTooLarge, "500")});
    EXPECT_FALSE(document.clipboard.hasText());
    // The 600 inserted lines and the one an empty document starts with, so nothing was cut.
    EXPECT_EQ(document.lineCount(), 601);
}

TEST(DocumentBlocks, PastesInTheShapeThatWasCopied) {
    // Line pastes whole lines above the cursor line, or below it with insertAfterCursor. A final
    // line break only ends the last line and adds none. Column pads short lines with blanks up to
    // the cursor column and appends lines where the document has too few.
    const struct {
        MarkType type;
        const char* text;
        const char* after;
        // Points to the option a case switches on, and is null where the defaults apply.
        bool Options::*option = nullptr;
    } cases[] = {
        {Line, "1\r\n2", "1\n2\nabcd|ef\ng"},
        {Line, "1\r\n2\r\n", "abcdef\n1\n2~~~|\ng", &Options::insertAfterCursor},
        {Stream, "12", "abcd12|ef\ng"},
        {Stream, "1\r\n2\r\n3\r\n", "abcd1\n2\n3|ef\ng"},
        {Cua, "\r\n\r\n", "abcd\n|ef\ng"},
        {Column, "1\r\n2\r\n3\r\n", "abcd|1ef\ng   2\n    3"},
        {Column, "1\r\n2\r\n", "abcd1ef\ng   2\n^~~~~|", &Options::briefCursor},
    };
    for (const auto& [type, text, after, option] : cases) {
        LooseDocument document("abcd|ef\ng");
        if (option) document.options.*option = true;
        document.clipboard.putText(text, type);
        EXPECT_TRUE(document.paste());
        EXPECT_EQ(document.picture(), after);
    }
}

TEST(DocumentBlocks, PastesANulAsABlankInEveryShape) {
    // The sv suffix keeps the length, as a plain C string would end at the first NUL. The escapes
    // have three octal digits so that a digit after them stays a character of its own.
    const struct {
        MarkType type;
        std::string_view text;
        const char* after;
    } cases[] = {
        {Line, "1\0002\r\n\000\r\n"sv, "1 2\n \nabcd|ef\ng"},
        {Stream, "1\0002"sv, "abcd1 2|ef\ng"},
        {Cua, "\000\r\n\000\r\n"sv, "abcd \n |ef\ng"},
        {Column, "\0001\r\n2\000\r\n"sv, "abcd| 1ef\ng   2 "},
    };
    for (const auto& [type, text, after] : cases) {
        LooseDocument document("abcd|ef\ng");
        document.clipboard.putText(text, type);
        EXPECT_TRUE(document.paste());
        EXPECT_EQ(document.picture(), after) << static_cast<int>(type);
    }
}

TEST(DocumentBlocks, PastesOverTheMarkOnlyWhatFits) {
    LooseDocument document("abc\ndef|");
    document.markBlock(Stream, {1, 0}, {2, 1});
    // The clipboard is still empty here; the picture below also shows that this call did not
    // remove the mark.
    document.pasteOverMark();
    // Between the a and the f that remain, this would make a line of 1025 characters. The refusal
    // must come before the mark is deleted, since the next paste replaces it.
    document.clipboard.putText(std::string(1023, 'x'), Stream);
    EXPECT_FALSE(document.pasteOverMark());
    EXPECT_EQ(document.picture(), "abc\ndef|");
    document.clipboard.putText("x", Stream);
    EXPECT_TRUE(document.pasteOverMark());
    EXPECT_EQ(document.picture(), "ax|f");
}

TEST(DocumentBlocks, ChangesTheCaseOfEachShape) {
    // The mark runs from column 1 of the first line to column 2 of the last. Line ignores the
    // columns, Stream changes all between the two points, and Column changes just column 1 of each
    // line.
    for (const auto& [type, after] :
         {std::pair{Line, "ABC\nD\nEFG"}, {Stream, "aBC\nD\nEFg"}, {Column, "aBc\nd\neFg"}}) {
        LooseDocument document("abc\nd\nefg");
        document.markBlock(type, {1, 0}, {2, 2});
        document.changeMarkCase(CaseChange::Upper);
        EXPECT_EQ(document.text(), after);
        EXPECT_FALSE(document.hasMark());
    }
}

TEST(DocumentBlocks, ShiftsLinesAndColumnsWithoutOverwriting) {
    // Lines move by the full count: six blanks less 4 leave two. A column block at 6 moves to the
    // next multiple of four instead, to 8 or back to 4, and moves back only over blanks, so the
    // last case stays as it is.
    const struct {
        MarkType type;
        int count;
        bool useTab;
        const char* before;
        const char* after;
        int edge;
    } cases[] = {
        {Line, 4, false, "a\nb", "    a\n    b", 6},
        {Stream, 4, true, "a\nb", "\ta\n\tb", 6},
        {Line, -4, false, "      a\n\t\tb", "  a\n\tb", 6},
        {Column, 4, false, "abcdefg\nh", "abcdef  g\nh       ", 8},
        {Column, -4, false, "abcd  g\nhijk\tl", "abcdg\nhijkl", 4},
        {Column, -4, false, "abcdefg\nh", "abcdefg\nh", 6},
    };
    for (const auto& [type, count, useTab, before, after, edge] : cases) {
        LooseDocument document(before);
        // Overwrite mode is on, and the shift must still push the text along and not type blanks
        // over it.
        document.options.insertMode = false;
        document.markBlock(type, {6, 0}, {7, 1});
        document.shiftMark(count, useTab);
        EXPECT_EQ(document.text(), after);
        EXPECT_EQ(document.markRange(), (MarkRange{{edge, 0}, {edge + 1, 1}})) << after;
    }
}

TEST(DocumentBlocks, GivesTheMarkedTextOrTheWord) {
    LooseDocument document("f(wo|rd)\na\tbc");
    EXPECT_EQ(document.copyWordOrMarkText(), "word");
    EXPECT_EQ(document.copyWordOrMarkText(2), "wo");
    // The tab reaches to column 4, so the columns 0 to 4 hold a, the tab and b.
    document.markColumnBlock({0, 1}, {5, 1});
    EXPECT_EQ(document.copyWordOrMarkText(), "a\tb");
    // A mark over more than one line gives nothing, and the word at the cursor does not take its
    // place.
    document.markColumnBlock({0, 0}, {5, 1});
    EXPECT_EQ(document.copyWordOrMarkText(), std::nullopt);
}

}  // namespace
}  // namespace kelm
