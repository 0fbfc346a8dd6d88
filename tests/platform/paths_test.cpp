/*
 * Checks the path helpers, partly on bare strings and partly on scratch files where links or
 * letter case decide the answer.
 */
#include "platform/system/paths.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/system/file_system.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Paths, SplitAndJoinAtTheHostsSeparator) {
    EXPECT_EQ(joinPath("/", "a"), "/a");
    EXPECT_EQ(joinPath("/a/", "b c"), "/a/b c");
    EXPECT_EQ(joinPath("", "/a"), "/a");
    EXPECT_EQ(directoryOf("/a"), "/");
    EXPECT_EQ(directoryOf("a"), "");
    // A backslash is an ordinary character in a name here.
    EXPECT_EQ(fileNameOf("/a/b\\c"), "b\\c");
    // Only dots in the last component count, so Makefile has no extension although its directory
    // does.
    EXPECT_EQ(extensionOf("/a.d/b.tar.gz"), "gz");
    EXPECT_EQ(extensionOf("/a.d/Makefile"), "");
}

TEST(Paths, DotsAreDroppedOnlyWhereThatNamesTheSameFile) {
    const ScratchDirectory scratch;
    scratch.write("deep/inner/file", "");
    fs::create_symlink("deep/inner", scratch.path("link"));

    EXPECT_EQ(absolutePath(scratch.path("./deep//inner/../x")), scratch.path("deep/x"));
    // The link leads to deep/inner, so the two steps up end in the scratch directory. Folding the
    // text would end one level higher and name another file, so the path is kept.
    EXPECT_EQ(absolutePath(scratch.path("link/../../x")), scratch.path("link/../../x"));
    EXPECT_EQ(absolutePath("/../x"), "/x");
    EXPECT_EQ(absolutePath("x"), joinPath(currentDirectory(), "x"));

    EXPECT_TRUE(isSameFile(scratch.path("link/file"), scratch.path("deep/inner/file")));
    // Neither path exists, and they can still be compared.
    EXPECT_TRUE(isSameFile(scratch.path("deep/../new"), scratch.path("new")));
    EXPECT_FALSE(isSameFile(scratch.write("Makefile", ""), scratch.write("makefile", "")));
}

// The pattern *.* also matches a name without a dot, while a question mark needs exactly one
// character. For a.c.c the star has to reach past the first .c.
TEST(Paths, WildcardsMatchInAnyCase) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"main.c", "*.C", true},   {"Makefile", "*.*", true}, {"main.cpp", "*.c", false},
        {"a.c.c", "*.c", true},    {"ab", "a?", true},        {"a", "a?", false},
        {"abcbd", "a*b?**", true}, {"abc", "", false},        {"ab", "*b*c", false},
    };
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(matchesWildcard(name, pattern), matches) << name << " against " << pattern;
    }
}

TEST(Paths, ListingsTellFilesFromDirectories) {
    const ScratchDirectory scratch;
    for (const char* name : {"b.c", "A.C", "b.h", "folder.c/inner.c"}) {
        scratch.write(name, "");
    }
    // The directory folder.c fits the pattern but is no file, and inner.c lies a level too deep.
    EXPECT_THAT(listFiles(scratch.path(), "*.c"), ElementsAre("A.C", "b.c"));
    EXPECT_THAT(listSubdirectories(scratch.path()), ElementsAre("folder.c"));
    // A missing directory gives an empty list, not an error.
    EXPECT_THAT(listFiles(scratch.path("missing"), "*"), ElementsAre());
}

}  // namespace
}  // namespace kelm
