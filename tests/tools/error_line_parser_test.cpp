/*
 * Feeds the parser single lines and whole captured outputs, and compares the severity, line number
 * and file name that come back. The table tests go through expectParses, which passes no
 * neighbours, so each line is judged alone. The fixture test goes through messagesIn, which hands
 * over every line with the ones before and after it, since quoted source is known by what stands
 * around it. The last tests call classify, findFileName and findPlace directly. Fixtures are read
 * at run time from the directory in KELM_COMPILER_OUTPUT.
 */
#include "tools/output/error_line_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace kelm {
namespace {

using enum Severity;

struct Case {
    std::string_view line;
    Severity kind = None;
    int lineNumber = 0;
    std::string_view otherFile = "";
};

void expectParses(std::string_view expectedName, std::initializer_list<Case> cases) {
    ErrorLineParser parser;
    for (const auto& [line, kind, lineNumber, otherFile] : cases) {
        const ErrorLine result = parser.parse(expectedName, line);
        EXPECT_EQ(result.kind, kind) << line;
        EXPECT_EQ(result.lineNumber, lineNumber) << line;
        // The file name counts only when nameFromLine is set. With "/an error 7/main.c" expected,
        // a line about that file must compare as "", while "/an error 7/main.c.h:2:3: error: x"
        // must give the longer name.
        EXPECT_EQ(result.nameFromLine ? result.fileName : "", otherFile) << line;
    }
}

TEST(ErrorLineParser, ReadsMessagesThatNameLineAndColumn) {
    expectParses("/an error 7/main.c",
                 {
                     {"/an error 7/main.c:4:12: error: ‘x’ undeclared at line 9", Error, 4},
                     {"/an error 7/main.c:5:1: warning: unused variable ‘error’", Warning, 5},
                     {"/an error 7/main.c:6: warning: \"A\" redefined", Warning, 6},
                     {"/an error 7/main.c:1:10: fatal error: a.h: No such file", Error, 1},
                     {"/an error 7/main.c.h:2:3: error: x", Error, 2, "/an error 7/main.c.h"},
                     {"/b/an error 7/main.c:2:3: error: x", Error, 2, "/b/an error 7/main.c"},
                     {"a b.h:2:3: error: see /an error 7/main.c:8:1:", Error, 2, "a b.h"},
                     {"collect2: error: ld returned 1 exit status", Error},
                     {"/an error 7/main.c:4:12: note: each error is reported once"},
                     {"/an error 7/main.c: In function ‘error’:"},
                     {"/an error 7/a.h: At top level:"},
                     {"In file included from /an error 7/b.h:1,"},
                     {"                 from /an error 7/c.h:1:"},
                     {"    4 |     puts(\"a.c:1:2: error: no\");"},
                     {"      |     error "},
                     {"gcc -Wno-error -c error.c -o lib/warning"},
                 });
}

// Case does not matter when names are compared: "d:\work\main.src" counts as the expected
// D:\WORK\MAIN.SRC, whereas the bare "main.src" comes back as a name from the line.
TEST(ErrorLineParser, ReadsTheOlderForms) {
    expectParses(R"(D:\WORK\MAIN.SRC)",
                 {
                     {"Error main.src 12: Undefined symbol", Error, 12, "main.src"},
                     {R"(Warning d:\work\main.src 7: Parameter never used)", Warning, 7},
                     {R"(D:\WORK\MAIN.SRC(31) : error C2065: x)", Error, 31},
                     {"ERROR: bad token at line 250", Error, 250},
                     {"ERROR: a.src:3:14: bad token", Error, 3, "a.src"},
                     {"make: *** [all] Error 2", Error, 2},
                     {"errors: none"},
                     {"Compilation completed with errors."},
                 });
}

// Make reports a recipe that failed by its rule's place, and stops with "***" whatever the words.
TEST(ErrorLineParser, MakesOwnLinesNameAMakefileAndItsLine) {
    expectParses(
        "/p/top.mk",
        {
            {"make[1]: *** [Makefile:3: all] Error 1", Error, 3, "Makefile"},
            {"make: [/p/top.mk:2: all] Error 2 (ignored)", Error, 2},
            {"gmake[2]: *** [a b/x.mk:40: a:b] Interrupt", Error, 40, "a b/x.mk"},
            {"Makefile:7: *** missing separator.  Stop.", Error, 7, "Makefile"},
            {"/p/top.mk:1: *** recipe commences before first target.  Stop.", Error, 1},
            {"make: *** No targets.  Stop.", Error},
            {"Makefile:4: warning: overriding recipe for target 'all'", Warning, 4, "Makefile"},
            {"make[1]: Nothing to be done for 'all'."},
            {"cc: *** [Makefile:3: all] Error 1", Error, 3},
            {"Makefile:7: ** missing"},
        });
}

// A program that tells of itself may begin its words with the place of a file that it read.
TEST(ErrorLineParser, AProgramsOwnLineNamesThePlaceAfterItsLabel) {
    expectParses(
        "/p/Makefile",
        {
            {"ninja: error: build.ninja:3: unknown build rule 'nope'", Error, 3, "build.ninja"},
            {"ld.lld: warning: rules.ld:12:5: no memory region", Warning, 12, "rules.ld"},
            {"ninja: error: loading 'build.ninja': No such file", Error, 0, "build.ninja"},
            {"gcc: error: cannot start at 12:30: busy", Error},
            {"collect2: error: ld returned 1 exit status", Error},
        });
}

// Counts are read as whole numbers: "0" and "00" report nothing, while "10 error(s)" ends in a
// zero and is still an error. The apostrophe in "can't" must not open a quotation, or the word
// "error" after it would be hidden.
TEST(ErrorLineParser, QuotedNamesAndCountsOfNoneReportNothing) {
    expectParses("/home/dev/my app/Makefile",
                 {
                     {"make -C \"compile error\""},
                     {"make[1]: Entering directory '/home/dev/compile error'"},
                     {"make[1]: Leaving directory `/home/dev/compile error'"},
                     {"cp: cannot stat ‘an error’: No such file or directory"},
                     {"tar: can't read, error in 'a b'", Error},
                     {"0 error(s), 0 warning(s)"},
                     {"Done: 00 Errors, 0 warnings"},
                     {"1 error(s), 0 warning(s)", Error},
                     {"10 error(s)", Error},
                 });
}

// A file that cannot be opened gives an empty list and no failure of its own.
std::vector<std::string> fixtureLines(std::string_view name) {
    std::ifstream file(std::string(KELM_COMPILER_OUTPUT) + '/' + std::string(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The messages of an output, as "warning a.c:2", with each line read among its neighbours.
std::vector<std::string> messagesIn(std::string_view fixture, std::string_view directory,
                                    std::string_view source) {
    const std::vector<std::string> file = fixtureLines(fixture);
    // The views point into the strings of the list above, which must stay alive and unchanged
    // until the loop ends.
    const std::vector<std::string_view> lines(file.begin(), file.end());
    // Joined without a separator, so the directory has to end in a slash.
    const std::string expectedName = std::string(directory) + std::string(source);
    ErrorLineParser parser;
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view before = i > 0 ? lines[i - 1] : "";
        const std::string_view after = i + 1 < lines.size() ? lines[i + 1] : "";
        const ErrorLine found = parser.parse(expectedName, lines[i], {before, after});
        if (found.kind == None) continue;

        std::string_view file = found.fileName;
        // A name outside the directory stays whole; the check also keeps the cut from running past
        // the end of a shorter name.
        if (file.starts_with(directory)) file.remove_prefix(directory.size());
        messages.push_back(std::string(found.kind == Error ? "error " : "warning ") +
                           std::string(file) + ':' + std::to_string(found.lineNumber));
    }
    return messages;
}

// Captured from the compilers as the editor runs them, with the full path of a source in
// "/home/dev/error project/". clang prints the same in either locale, gcc quotes with ‘ ’ in a
// UTF-8 one and with ' in the C locale. Quoted source lines, carets, suggested fixes, notes, the
// trail of a template's instantiation and the count at the end are no messages.
TEST(ErrorLineParser, ReadsOnlyTheMessagesInWhatCompilersPrint) {
    const struct {
        std::string_view fixture;
        std::string_view source;
        std::vector<std::string> messages;
    } cases[] = {
        {"clang_pointer.txt", "pointer.c", {"warning pointer.c:2"}},
        {"gcc_pointer.txt", "pointer.c", {"warning pointer.c:2"}},
        {"clang_directives.txt",
         "directives.c",
         {"warning directives.c:1", "error directives.c:2"}},
        {"gcc_directives.txt", "directives.c", {"warning directives.c:1", "error directives.c:2"}},
        {"clang_header.txt", "header.c", {"error inc/broken.h:2"}},
        {"gcc_header.txt", "header.c", {"error inc/broken.h:2"}},
        {"clang_warnings.txt",
         "warnings.c",
         {"warning warnings.c:3", "warning warnings.c:2", "warning warnings.c:3"}},
        {"gcc_warnings.txt", "warnings.c", {"warning warnings.c:3", "warning warnings.c:2"}},
        {"clang_with_blanks.txt", "with blanks/error log.c", {"error with blanks/error log.c:3"}},
        {"gcc_with_blanks.txt",
         "with blanks/error log.c",
         {"error with blanks/error log.c:3", "warning with blanks/error log.c:2"}},
        {"gcc_with_blanks_c_locale.txt",
         "with blanks/error log.c",
         {"error with blanks/error log.c:3", "warning with blanks/error log.c:2"}},
        {"clang++_templates.txt", "templates.cpp", {"error inc/error_templates.h:1"}},
        {"g++_templates.txt", "templates.cpp", {"error inc/error_templates.h:1"}},
        {"g++_templates_c_locale.txt", "templates.cpp", {"error inc/error_templates.h:1"}},
        {"clang_deprecated.txt", "deprecated.c", {"warning deprecated.c:3"}},
    };
    for (const auto& [fixture, source, messages] : cases) {
        // Tells a missing or empty fixture from a parser that found nothing. ASSERT ends the whole
        // test, so the fixtures after it go unchecked.
        ASSERT_FALSE(fixtureLines(fixture).empty()) << fixture;
        EXPECT_EQ(messagesIn(fixture, "/home/dev/error project/", source), messages) << fixture;
    }
}

// Under the carets, only a line that names a place of its own can be a message; a suggested fix
// stands there at any indent.
TEST(ErrorLineParser, AQuoteHasAMessageAboveAndCaretsBelow) {
    const struct {
        Neighbours around;
        std::string_view line;
        Severity kind;
    } cases[] = {
        {{"a.c:2:9: warning: x", "        ^"}, "    int error_code = 0;", None},
        {{"a.c:2:9: note: x", "    ^~~~"}, "    error_code = 0;", None},
        {{"", "        ^"}, "    int error_code = 0;", Error},
        {{"ERROR at line 2", "        ^"}, "    int error_code = 0;", Error},
        {{"           ^~~~~~~~~~", ""}, "           error_count", None},
        {{"^~~~~~~~~~", ""}, "error_code_t", None},
        {{"       ^", ""}, " Error 26: Type mismatch", None},
        {{"    ^", ""}, "a.c:4:1: error: x", Error},
        {{"    ^", ""}, "In file included from error.h:1:", None},
        {{"    ^~~", ""}, "collect2: error: ld returned 1 exit status", Error},
        {{"    ^~~", ""}, "make: *** [Makefile:2: all] Error 1", Error},
    };
    ErrorLineParser parser;
    for (const auto& [around, line, kind] : cases) {
        EXPECT_EQ(parser.classify("a.c", line, around), kind) << around.before << '|' << line;
    }
}

// "^oops" matches "OOPS" whatever the case and makes the line an error although it says "warning".
// "(oops" never closes its group, so it is passed over and the built-in rules find the warning.
TEST(ErrorLineParser, TheUsersPatternComesFirstUnlessItIsFaulty) {
    EXPECT_EQ(ErrorLineParser("^oops").classify("", "OOPS, a warning here"), Error);
    EXPECT_EQ(ErrorLineParser("(oops").classify("", "(oops, a warning here"), Warning);
}

// The "1:2:3:" after the include must not be taken for a name. findPlace has to keep the blank in
// "/a b/Makefile", do without an extension and end the number before the comma.
TEST(ErrorLineParser, FindsFileNamesAndPlacesInAnyLine) {
    ErrorLineParser parser;
    EXPECT_EQ(parser.findFileName("#include <sys/types.h>"), "sys/types.h");
    EXPECT_EQ(parser.findFileName("#include \"../a-b.hpp\" // 1:2:3:"), "../a-b.hpp");
    EXPECT_EQ(parser.findFileName("no name here"), std::nullopt);

    const auto place = parser.findPlace("In file included from /a b/Makefile:31,");
    // Reading an empty optional below would be undefined, so the test stops here if no place is
    // found.
    ASSERT_TRUE(place);
    EXPECT_EQ(place->fileName, "/a b/Makefile");
    EXPECT_EQ(place->lineNumber, 31);
}

}  // namespace
}  // namespace kelm
