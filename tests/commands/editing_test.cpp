/*
 * Runs tables of short cases for typing, templates, Enter, braces, tabs, words and undo through
 * check, which also takes each case back to its start. With the fixture's own options, which hold
 * unless a case sets others, a tab stop falls every third column.
 */
#include "commands/command_fixture.h"

#include "commands/templates/template_set.h"

namespace kelm {
namespace {

using enum Command;
using Editing = CommandFixture;

TEST_F(Editing, Typing) {
    const auto wrapping = [](Options& options) {
        options.lineWrap = true;
        // Six columns cannot hold "one two", so the line breaks after the blank.
        options.wrapColumn = 6;
    };
    const auto allowing = [](Options& options) { options.allowAlt = options.allowControl = true; };
    // Right moves past the end of a line without adding text; the typed b then fills the gap with
    // two blanks. CharQuote lasts for one key: the first Tab enters a tab character, the second
    // blanks up to a stop.
    check({
        {"inserts", "a|d", {Typed{"bc"}}, "abc|d"},
        {"overwrites", "a|bc", {Keys{"Ins"}, Typed{"xyz"}}, "axyz|"},
        {"fills the gap", "a|", {Keys{"Right Right"}, Typed{"b"}}, "a  b|"},
        {"replaces the mark", "|abc d", {MarkWordCurrent, Typed{"xy"}}, "xy| d"},
        {"or leaves it", "|abc", {MarkWordCurrent, Typed{"x"}}, "x|abc", keepingMarks},
        {"is not eaten by an empty mark", "|", {MarkBlockSet, Typed{"ab"}}, "ab|"},
        {"wraps", "one tw|", {Typed{"o"}}, "one \ntwo|", wrapping},
        {"refuses key codes", "|", {Keys{"Ctrl+A Alt+Y Shift+Backspace Shift+Esc"}}, "|"},
        {"unless allowed", "|", {Keys{"Ctrl+A Alt+Y Shift+Backspace"}}, "\1y\b|", allowing},
        {"quotes one key", "|", {CharQuote, Keys{"Tab Tab"}}, "\t   |"},
    });
}

TEST_F(Editing, Templates) {
    // Raw strings, so the backslashes reach the template set as written. \x is no escape and the
    // last backslash has nothing after it; both come out unchanged.
    frame().processor().parts().templates.replace({
        {"if", R"(if (\c) {\n\tbody;\N\b})"},
        {"f(", R"(f(\x)\)"},
    });
    // The blank that sets a template off is not entered itself. With "if" at column 3, \n keeps
    // that indentation, \t moves body; to column 6 and \b brings the brace back to 3.
    check({
        {"all four escapes", "   if|", {Typed{" "}}, "   if (|) {\n      body;\n   }"},
        {"are one undo step", "x if|\ny", {Typed{" "}, Undo}, "x if|\ny"},
        {"delimiters at the end belong to the name", "x=f(|", {Typed{" "}}, R"(x=f(\x)\|)"},
        {"not within a word", "if|fy", {Typed{" "}}, "if |fy"},
        {"not in another case", "IF|", {Typed{" "}}, "IF |"},
        {"not from beyond the text", "if|", {Keys{"Right"}, Typed{" "}}, "if  |"},
        {"not when overwriting", "if|", {Typed{" "}}, "if |", overwriting},
    });
}

TEST_F(Editing, Enter) {
    const auto plain = [](Options& options) { options.smartIndent = false; };
    // Blanks after the cursor are dropped at the break, so b lands right behind the copied tab. On
    // an empty new line the indentation is just a cursor position; the blanks are stored when
    // something is typed.
    check({
        {"copies the indentation", "\ta|  b", {Enter}, "\ta\n\t|b"},
        {"looks past blank lines", "  a\n|\nz", {Enter, Typed{"b"}}, "  a\n\n  b|\nz"},
        {"leaves an empty line empty", "  a|\nz", {Keys{"Return Down Home"}}, "  a\n\n|z"},
        {"unless told not to indent", "  a|b", {Enter}, "  a\n|b", plain},
        {"replaces the mark", "a |bc d", {MarkWordCurrent, Enter}, "a \n|d"},
        {"only moves when overwriting", "a|b\ncd", {Enter}, "ab\n|cd", overwriting},
        {"opens behind the cursor", " a|b", {EnterOpen}, " a|\n b"},
        {"opens below", " a|b\nz", {EnterNext, Typed{"c"}}, " ab\n c|\nz", overwriting},
        {"opens above", "|ab", {EnterNext}, "\n|ab"},
    });
}

TEST_F(Editing, AtTheEndsOfTheDocument) {
    // Ctrl+PageDown puts the cursor on the line after the last, which joins the text when
    // something is entered there: x after "a" gives "a\nx".
    check({
        {"Enter on the last line adds one",
         "alpha\n|beta",
         {Keys{"Ctrl+PageDown Up End Return"}},
         "alpha\nbeta\n|"},
        {"Enter past it adds one", "a|", {Keys{"Ctrl+PageDown Return"}}, "a\n\n|"},
        {"and so does opening one", "a|b", {EnterNext}, "ab\n|", overwriting},
        {"typing past it", "|a", {Keys{"Ctrl+PageDown"}, Typed{"x"}}, "a\nx|"},
        {"a closed block", "f() {|", {Enter}, "f() {\n\t|\n}"},
    });
}

TEST_F(Editing, SmartBrace) {
    const auto indented = [](Options& options) { options.smartBraceMode = 1; };
    // A brace below counts as the partner when it stands at the statement's indentation. In "{\n
    // {|\n}" it stands further left and belongs to the outer block, so a new one is added. Mode 1
    // indents the braces as well, level with the body.
    check({
        {"closes the block", "   if (x) {|\nz", {Enter}, "   if (x) {\n   \t|\n   }\nz"},
        {"between braces indents", "if (x) {|}", {Enter}, "if (x) {\n\t|}"},
        {"sees a partner below", "{|\n}", {Enter}, "{\n\t|\n}"},
        {"or below the statement", " do {|\n }", {Enter}, " do {\n \t|\n }"},
        {"but not an outer one", "{\n {|\n}", {Enter}, "{\n {\n \t|\n }\n}"},
        {"not before the brace", "f()\n|{\n}", {Enter}, "f()\n\n|{\n}"},
        {"not when overwriting", "{|\nabc", {Enter}, "{\n|abc", overwriting},
        {"indented, own line", "f()\n{|\nz", {Enter}, "f()\n\t{\n   |\n   }\nz", indented},
        {"indented, after text", "f() {|\nz", {Enter}, "f() {\n\t|\n\t}\nz", indented},
        {"indented, already closed", "f() {|}", {Enter}, "f() {\n\t|}", indented},
    });
}

TEST_F(Editing, CharactersAndTabs) {
    const auto usingTabs = [](Options& options) { options.useTabs = true; };
    // From column 4 Tab goes to 6, and Shift+Tab from 6 goes back to 3. On marked lines two Tabs
    // and one Shift+Tab leave one stop, three blanks.
    check({
        {"Backspace", "ab|c", {Keys{"Backspace"}}, "a|c"},
        {"Backspace stops at the margin", "a\n|b", {Backspace}, "a\n|b"},
        {"Delete joins", "a|\nb", {Keys{"Del"}}, "a|b"},
        {"nothing is added past the end",
         "|a",
         {MoveLineDown, Backspace, CharDelete, MoveLineUp},
         "|a"},
        {"from above",
         "ab\n|",
         {CharCopyFromLineAbove, CharCopyFromLineAbove, CharCopyFromLineAbove},
         "ab\nab |"},
        {"from inside a tab below", "a|\n\t", {CharCopyFromLineBelow}, "a\t|\n\t"},
        {"blanks to the next stop", "abcd|e", {Keys{"Tab"}}, "abcd  |e"},
        {"or a tab", "a|b", {Tab}, "a\t|b", usingTabs},
        {"or a move", "abcd|efg", {Tab}, "abcdef|g", overwriting},
        {"back to a stop", "abcdef|g", {Keys{"Shift+Tab"}}, "abc|defg"},
        {"marked lines shift",
         "|a\nb",
         {Keys{"Alt+L Down Tab Tab Shift+Tab Esc Home"}},
         "   a\n|   b"},
    });
}

TEST_F(Editing, WordsAndLines) {
    // A string literal counts as one word, blanks included, and keeps its quotes. LineDelete holds
    // the cursor's column: from column 3 it lands behind the next line's tab, which is three wide.
    check({
        {"word", "a bc|d e", {WordDelete}, "a | e"},
        {"its start", "a bc|d e", {WordDeleteStart}, "a |d e"},
        {"its end", "a b|cd e", {WordDeleteEnd}, "a b| e"},
        {"a literal", R"(f("a |b"))", {WordDelete}, R"(f("|"))"},
        {"next word", "a |bc d", {WordDeleteNext}, "a |d"},
        {"none at the end", "a|\nb", {WordDeleteNext}, "a|\nb"},
        {"previous word", "a bc |d", {Keys{"Ctrl+Backspace"}}, "a |d"},
        {"spares the next line", "a|\nbcd", {Keys{"Right Right Ctrl+Backspace"}}, "a|\nbcd"},
        {"case of a literal", "\"a\t|B\" c", {WordCaseTranspose}, "\"A\t|b\" c"},
        {"case of a line", "a|b c", {LineCaseUpper}, "A|B C"},
        {"line keeps the column", "abc|d\n\txy", {LineDelete}, "\t|xy"},
        {"last line comes back", "a\nb|", {LineDelete, Undo}, "a\nb|"},
        {"line start", "ab|cd", {LineDeleteStart}, "|cd"},
        {"line end", "ab|cd", {LineDeleteEnd}, "ab|"},
    });
}

TEST_F(Editing, UndoTakesBackOneCommandAtATime) {
    // Two undos leave "a", and Ctrl+U brings b back. The brace added by Enter goes in the same
    // step as the line break.
    check({
        {"characters", "|", {Typed{"abc"}, Keys{"Ctrl+Z Ctrl+Z Ctrl+U"}}, "ab|"},
        {"a whole block", "f() {|\nz", {Enter, Undo}, "f() {|\nz"},
    });
    // check has already undone everything in the document that is still open.
    EXPECT_EQ(statusAfter(Undo), "Nothing to undo!");
}

}  // namespace
}  // namespace kelm
