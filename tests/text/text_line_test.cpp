/*
 * Checks editing within single lines and the conversion between character indexes and screen
 * columns. Documents are written as pictures, in which a bar is the cursor and each tilde a blank
 * between the end of the text and a cursor beyond it. The table of edits draws a document, runs
 * one edit on its cursor line, compares the new picture and then undoes the edit, so each row
 * tests the undo too.
 */
#include "text/text_line.h"

#include <gtest/gtest.h>

#include "support/loose_document.h"

namespace kelm {
namespace {

TEST(TextLine, ConvertsBetweenIndexesAndColumns) {
    // The tab fills columns 0 to 3, so "a" at index 1 starts at column 4. Column 2, inside the
    // tab, maps to the index after it. Beyond the text both go on in step: index 5 is column 4 +
    // (5 - 1) = 8.
    const LooseDocument document("\tab");
    const TextLine& line = document.lineAt(0);
    EXPECT_EQ(line.columnOfIndex(1), 4);
    EXPECT_EQ(line.columnOfIndex(5), 8);
    EXPECT_EQ(line.indexOfColumn(2), 1);
    EXPECT_EQ(line.indexOfColumn(9), 6);
    EXPECT_EQ(line.copyPadded(2, 3), "b  ");
    EXPECT_EQ(line.copyPadded(9, 2), "  ");
}

TEST(TextLine, KeepsTheCursorWithinItsLimits) {
    LooseDocument document;
    for (const auto& [asked, given] :
         {std::pair{1024, 1024}, {1025, 1024}, {5000, 1024}, {-3, 0}}) {
        document.cursorLine().moveCursor(asked);
        EXPECT_EQ(document.cursorLine().cursorIndex(), given);
    }
}

TEST(TextLine, EditsAndUndoes) {
    // Blanks before the cursor become real once something is typed or joined there. With tabs in
    // use, column 10 after "ab" is reached by a tab to 4, a tab to 8 and two spaces; column 3 lies
    // before the first stop and takes spaces alone.
    const struct {
        const char* before;
        void (*edit)(TextLine&);
        const char* after;
        bool insertMode = true;
        bool useTabs = false;
    } cases[] = {
        {"abc~~~~|", [](TextLine& l) { l.typeChar('x'); }, "abc    x|"},
        {"ab~~~~~~~~|", [](TextLine& l) { l.typeChar('x'); }, "ab\t\t  x|", true, true},
        {"a~~|", [](TextLine& l) { l.typeChar('x'); }, "a  x|", true, true},
        {"a|bc", [](TextLine& l) { l.typeString("xyz"); }, "axyz|", false},
        {"a|b", [](TextLine& l) { l.typeChar('\0'); }, "a|b"},
        {"a|b\ncd", [](TextLine& l) { l.deleteChars(3); }, "a|d"},
        {"a~~|\nb", [](TextLine& l) { l.deleteChars(1); }, "a  |b"},
        {"a~~|", [](TextLine& l) { l.deleteChars(1); }, "a~~|"},
        {"a\n|b", [](TextLine& l) { l.backspace(); }, "a\n|b"},
        {"a~~|", [](TextLine& l) { l.backspace(2); }, "a~|"},
        {"abc|d", [](TextLine& l) { l.backspace(9); }, "|d"},
        {"ab~~|\ncd", [](TextLine& l) { l.deleteToStart(); }, "|\ncd"},
        {"a|bc\nd", [](TextLine& l) { l.deleteToEnd(); }, "a|\nd"},
        {"|a\tbc", [](TextLine& l) { l.deleteColumns(1, 5); }, "a|c"},
        {"|ab", [](TextLine& l) { l.deleteColumns(3, 5); }, "|ab"},
        {"|xaB1\xE9y", [](TextLine& l) { l.changeCase(CaseChange::Toggle, 1, 4); }, "|xAb1\xE9y"},
    };
    for (const auto& [before, edit, after, insertMode, useTabs] : cases) {
        LooseDocument document(before);
        document.options.insertMode = insertMode;
        document.options.useTabs = useTabs;
        edit(document.cursorLine());
        EXPECT_EQ(document.picture(), after);
        EXPECT_EQ(document.isModified(), document.text() != LooseDocument(before).text()) << before;
        document.undoManager().undo();
        EXPECT_EQ(document.picture(), before);
    }
}

TEST(TextLine, StepsFromWordToWord) {
    LooseDocument document("  one two(+ three);");
    TextLine& line = document.cursorLine();
    // A run of punctuation counts as a word, hence the stops at 9 and 17; 19 is the end of the
    // text, where further steps stay.
    for (const int stop : {2, 6, 9, 12, 17, 19, 19}) {
        line.cursorToNextWord();
        EXPECT_EQ(line.cursorIndex(), stop);
    }
    line.cursorRight(5);
    for (const int stop : {19, 17, 12, 9, 6, 2, 0, 0}) {
        line.cursorToPreviousWord();
        EXPECT_EQ(line.cursorIndex(), stop);
    }
}

TEST(TextLine, FindsTheWordOrLiteralAtTheCursor) {
    // Bounds are columns, the end not included. Within quotes the whole literal counts, blanks
    // too; an escaped quote does not close it, but a quote after a doubled backslash does.
    const std::pair<const char*, std::optional<ColumnRange>> cases[] = {
        {"\tf(wo|rd)", {{6, 10}}},
        {"a| b", {}},
        {"a|(b", {}},
        {"ab|", {}},
        {R"(x "a| b" y)", {{3, 6}}},
        {R"("a\" |b" y)", {{1, 6}}},
        {R"("a\\" |b y)", {{6, 7}}},
        {R"(x "open end|)", {{3, 11}}},
    };
    for (const auto& [picture, bounds] : cases) {
        EXPECT_EQ(LooseDocument(picture).cursorLine().wordBounds(), bounds) << picture;
    }
}

}  // namespace
}  // namespace kelm
