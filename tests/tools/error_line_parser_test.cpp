#include "tools/output/error_line_parser.h"

#include <gtest/gtest.h>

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

TEST(ErrorLineParser, TheUsersPatternComesFirstUnlessItIsFaulty) {
    EXPECT_EQ(ErrorLineParser("^oops").classify("", "OOPS, a warning here"), Error);
    EXPECT_EQ(ErrorLineParser("(oops").classify("", "(oops, a warning here"), Warning);
}

TEST(ErrorLineParser, FindsFileNamesAndPlacesInAnyLine) {
    ErrorLineParser parser;
    EXPECT_EQ(parser.findFileName("#include <sys/types.h>"), "sys/types.h");
    EXPECT_EQ(parser.findFileName("#include \"../a-b.hpp\" // 1:2:3:"), "../a-b.hpp");
    EXPECT_EQ(parser.findFileName("no name here"), std::nullopt);

    const auto place = parser.findPlace("In file included from /a b/Makefile:31,");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->fileName, "/a b/Makefile");
    EXPECT_EQ(place->lineNumber, 31);
}

}  // namespace
}  // namespace kelm
