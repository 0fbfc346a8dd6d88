/*
 * Drives the search commands through a whole editor frame and checks cursor positions, status
 * texts and windows. The text search cases set up the frame's one search engine and then give it
 * starting and expected texts in which | marks the cursor. The function cases share one small
 * source text and step through it or list it, so each expected line depends on where the command
 * before it left the cursor.
 */
#include <gmock/gmock.h>

#include "commands/command_fixture.h"
#include "text/search_engine.h"
#include "tools/output/standard_output_window.h"

namespace kelm {
namespace {

using enum Command;
using Searching = CommandFixture;

constexpr std::string_view functions =
    "int first(int a)\n"
    "int prototype(int a);\n"
    "Thing::Thing(int\tb)\n"
    "{ }\n"
    "void Thing::last(void)\n";

TEST_F(Searching, RepeatsTheLastSearchEitherWay) {
    SearchEngine& engine = frame().processor().parts().searchEngine;
    engine.setFindText("ab");
    engine.setReplaceText("X");
    // Even with this set, ReplaceNext changes a single match: "x ab ab" becomes "x X ab".
    engine.settings().replaceAll = true;
    check({
        {"next", "|x ab\nab", {Keys{"Shift+F5 Shift+F5"}}, "x ab\n|ab"},
        {"previous", "x ab\n|", {Keys{"Shift+F6"}}, "x |ab\n"},
        {"replaces one only", "|x ab ab", {ReplaceNext}, "x X| ab"},
        {"or none", "|x", {ReplacePrevious}, "|x"},
    });
    EXPECT_EQ(status(), "Reached start of file. String 'ab' not found.");
    EXPECT_EQ(statusAfter(SearchNext), "Reached end of file. String 'ab' not found.");
}

TEST_F(Searching, TheDialogStartsFromTheWordAtTheCursor) {
    openWithCursor("one tw|o");
    run(SearchWordCurrent);
    EXPECT_TRUE(dialogs.find("Find"));
    EXPECT_EQ(frame().processor().parts().searchEngine.findText(), "two");
}

TEST_F(Searching, StepsFromFunctionToFunction) {
    open("functions.cpp", functions);
    EXPECT_EQ(statusAfter(FunctionFindNext), " 00001: int first(int a)");
    EXPECT_EQ(statusAfter(FunctionFindNext), " 00003: Thing::Thing(int b)");
    EXPECT_EQ(statusAfter(FunctionFindPrevious), " 00001: int first(int a)");
    EXPECT_EQ(statusAfter(FunctionFindPrevious), textOf(Text::NoFunctions));

    perform({MoveDocumentEnd, FunctionFindPrevious});
    EXPECT_EQ(document().cursorLineIndex(), 4);

    // The pattern matches whatever its case, and the status shows the text from where the match
    // begins, so "int " is missing.
    configuration().functions = "PROTO.*;";
    EXPECT_EQ(statusAfter(FunctionFindPrevious), " 00002: prototype(int a);");
}

TEST_F(Searching, TheFunctionListLeadsBackToItsLines) {
    open("functions.cpp", functions);
    run(FunctionFindAll);
    const std::vector<std::string> lines = frame().standardOutputWindow().lines();
    EXPECT_THAT(std::span(lines).last(3),
                testing::ElementsAre(" 00001: int first(int a)", " 00003: Thing::Thing(int\tb)",
                                     " 00005: void Thing::last(void)"));

    desktop.press("End Up Return");
    EXPECT_EQ(document().cursorLineIndex(), 2);
}

TEST_F(Searching, WithoutFunctionsNoListOpens) {
    openWithCursor("|int x;");
    EXPECT_EQ(statusAfter(FunctionFindAll), textOf(Text::NoFunctions));
    EXPECT_EQ(frame().children().size(), 1u);
}

TEST_F(Searching, EscapeStopsAScan) {
    // The empty first line gives the scan something to cross before it meets a function.
    open("functions.cpp", "\n" + std::string(functions));
    const Timer duringTheScan(Milliseconds(0), [&] { desktop.keyDown("Esc"); });
    EXPECT_FALSE(run(FunctionFindNext));
}

}  // namespace
}  // namespace kelm
