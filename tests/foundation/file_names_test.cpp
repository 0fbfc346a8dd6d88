/*
 * Checks the splitting of paths, the return to an earlier directory and the search for programs,
 * on real files in scratch directories.
 */
#include "foundation/file_names.h"

#include <gtest/gtest.h>

#include <array>

#include "foundation/directory_guard.h"
#include "foundation/path_parts.h"
#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

TEST(PathParts, SplitsBothKindsOfPath) {
    using Parts = std::array<std::string, 4>;
    // Joining the four parts gives the input, and splitting must give them back. Only the last dot
    // of the name starts the extension, a dot in a directory does not count, and the colon in
    // "/a:b/" makes no drive.
    for (const Parts& expected :
         {Parts{"D:", "\\TOOLS\\", "MAKE", ".EXE"}, Parts{"", "/src.d/", "Makefile", ""},
          Parts{"", "", "a.tar", ".gz"}, Parts{"", "/a:b/", "", ""}}) {
        const PathParts parts(expected[0] + expected[1] + expected[2] + expected[3]);
        EXPECT_EQ((Parts{parts.drive, parts.directory, parts.name, parts.ext}), expected);
    }
}

TEST(DirectoryGuard, RestoresEvenWhenItsOwnChangeFailed) {
    const ScratchDirectory scratch;
    const std::string start = currentDirectory();
    {
        // The guard's own change fails, but it must still undo the later change made by hand.
        const DirectoryGuard guard(scratch.path("missing"));
        EXPECT_FALSE(guard.changed());
        changeDirectory(scratch.path());
    }
    EXPECT_EQ(currentDirectory(), start);
}

TEST(FindProgram, LooksAlongThePathAndThenHere) {
    const ScratchDirectory scratch;
    // "here/make" is a directory, so the search must pass over it and find "two/make".
    for (const char* name :
         {"here/cc", "here/make/inside", "one/cc", "two/make", "two/Old.EXE", "two/sub/tool.EXE"}) {
        scratch.write(name, "");
    }
    // Has an empty element in the middle and a trailing slash at the end, which must not be
    // doubled in the result.
    setEnvironmentVariable("PATH", scratch.path("one") + "::" + scratch.path("two/"));
    const DirectoryGuard guard(scratch.path("here"));

    scratch.write("here/own", "");
    EXPECT_EQ(findProgram("cc"), scratch.path("one/cc"));
    EXPECT_EQ(findProgram("./cc"), currentDirectory() + "/cc");
    EXPECT_EQ(findProgram("own"), currentDirectory() + "/own");
    EXPECT_EQ(findProgram("make"), scratch.path("two/make"));
    EXPECT_EQ(findProgram("Old"), scratch.path("two/Old.EXE"));
    EXPECT_EQ(findProgram(scratch.path("one/cc")), scratch.path("one/cc"));
    // Case matters, and a name with a slash is not looked up along the PATH, though
    // "two/sub/tool.EXE" exists.
    for (const char* name : {"MAKE", "sub/tool", "/make", ""}) {
        EXPECT_EQ(findProgram(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace kelm
