/*
 * Follows the directories that make and ninja say they enter and leave, and checks what is current
 * after each line. Every test but the one for makeLevelOf reads its lines into one
 * MakeDirectories, which remembers what is still entered, so the order of the lines is part of the
 * test. expectDirectories looks at the current directory alone; the ninja test compares the whole
 * list from stillEntered, innermost first.
 */
#include "tools/output/make_directories.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

struct Step {
    std::string_view line;
    std::string_view current;
    // What read should return: true for a line that enters or leaves, even when a repeated
    // "Leaving" finds the current directory already empty.
    bool moves = true;
};

void expectDirectories(std::initializer_list<Step> steps) {
    MakeDirectories directories;
    for (const auto& [line, current, moves] : steps) {
        EXPECT_EQ(directories.read(line), moves) << line;
        EXPECT_EQ(directories.current(), current) << line;
    }
}

TEST(MakeDirectories, NestedMakesEnterAndLeaveInTurn) {
    expectDirectories({
        {"make: Entering directory '/a b'", "/a b"},
        {"make[1]: Entering directory '/a b/lib'", "/a b/lib"},
        {"vec.c:26:59: error: 'x' undeclared", "/a b/lib", false},
        {"make[2]: Entering directory '/a b/lib/sub'", "/a b/lib/sub"},
        {"make[2]: Leaving directory '/a b/lib/sub'", "/a b/lib"},
        {"make[1]: *** [Makefile:3: vec.o] Error 1", "/a b/lib", false},
        {"make[1]: Leaving directory '/a b/lib'\r\n", "/a b"},
        {"make: Leaving directory '/a b'", ""},
        {"make: Leaving directory '/a b'", ""},
    });
}

// The name runs to the last quote, so '/a'b' gives "/a'b". The relative 'sub' is then joined to
// that directory, while an empty name or another program's label changes nothing.
TEST(MakeDirectories, ReadsTheQuotesOfEveryLocaleAndMake) {
    expectDirectories({
        {"make[1]: Entering directory `/old make'", "/old make"},
        {"gmake[2]: Entering directory \u2018/quoted \u2019", "/quoted "},
        {"/usr/bin/make: Entering directory \"/it's\"", "/it's"},
        {"mingw32-make[3]: Entering directory '/a'b'", "/a'b"},
        {"make[3]: Entering directory 'sub'", "/a'b/sub"},
        {"make[3]: Entering directory ''", "/a'b/sub", false},
        {"cc: Entering directory '/not make'", "/a'b/sub", false},
        {"echo make: Entering directory '/not make'", "/a'b/sub", false},
    });
}

// When lib/ is left, app/ stays current because it was entered last. Leaving '/p/other', which was
// never entered, still empties the current directory.
TEST(MakeDirectories, MakesSideBySideLeaveInTheirOwnOrder) {
    expectDirectories({
        {"make[1]: Entering directory '/p/lib'", "/p/lib"},
        {"make[1]: Entering directory '/p/app'", "/p/app"},
        {"make[1]: Leaving directory '/p/lib'", "/p/app"},
        {"make[1]: Leaving directory '/p/other'", ""},
    });
}

// A make without a number in brackets is level 0. A line from another program has no level, and
// neither has a bare "make" without its colon.
TEST(MakeDirectories, TellsHowDeepTheMakeThatPrintedALineRan) {
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"make: *** [Makefile:2: all] Error 1", 0},
        {"make[2]: Entering directory '/a'", 2},
        {"/usr/bin/gmake[12]: *** No targets.  Stop.", 12},
        {"Makefile:7: *** missing separator.  Stop.", std::nullopt},
        {"cc: error: x.c: No such file", std::nullopt},
        {"make", std::nullopt},
    };
    for (const auto& [line, level] : cases) {
        EXPECT_EQ(makeLevelOf(line), level) << line;
    }
}

// Ninja names the directory as it was given, relative to where ninja was started.
TEST(MakeDirectories, NinjaHoldsItsDirectoryUntilTheNextNinjaThereOrTheMakeAroundItLeaves) {
    // Shared by all the calls below, so each expected list also holds what earlier calls left
    // entered.
    MakeDirectories directories;
    const auto readAll = [&](std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            directories.read(line);
        }
        std::vector<std::string> paths;
        for (const EnteredDirectory& directory : directories.stillEntered()) {
            paths.push_back(directory.path);
        }
        return paths;
    };
    EXPECT_THAT(readAll({"ninja: Entering directory `out'", "ninja: build stopped: x.",
                         "../lib/util.c:3:16: error: 'missing' undeclared"}),
                testing::ElementsAre("out"));
    EXPECT_THAT(readAll({"ninja: Entering directory `my build'\r"}),
                testing::ElementsAre("my build"));
    // "out" is joined to the directory of the make around it. "my build" was entered outside that
    // make and stays to the end.
    EXPECT_THAT(
        readAll({"make[1]: Entering directory '/p/lib'", "ninja: Entering directory `out'"}),
        testing::ElementsAre("/p/lib/out", "/p/lib", "my build"));
    EXPECT_THAT(readAll({"make[2]: Entering directory '/p/app'", "ninja: Entering directory `/b'"}),
                testing::ElementsAre("/b", "/p/app", "/p/lib/out", "/p/lib", "my build"));
    // Leaving /p/lib also drops the ninja directory /p/lib/out inside it, though /p/app was
    // entered later and remains.
    EXPECT_THAT(readAll({"make[1]: Leaving directory '/p/lib'"}),
                testing::ElementsAre("/b", "/p/app", "my build"));
    EXPECT_THAT(
        readAll({"make[2]: Leaving directory '/p/app'", "echo ninja: Entering directory `x'"}),
        testing::ElementsAre("my build"));
}

}  // namespace
}  // namespace kelm
