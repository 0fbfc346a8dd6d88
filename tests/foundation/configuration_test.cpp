/*
 * Checks how Configuration turns a home directory and its Kelm.INI into options, and what it
 * writes back. The tests prepare a scratch home, construct a Configuration on it, and then look at
 * the options, the file or a second Configuration on the same home. They cover an empty home,
 * values out of range, the last directory, and files that are missing or cannot be read.
 */
#include "foundation/configuration.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "foundation/directory_guard.h"
#include "platform/system/file_system.h"
#include "platform/system/home.h"
#include "support/ordinary_user.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// `first` ends with its block and without a call of its save(), yet `second` must find the
// changes, so they have to be in the file by the time the object is gone.
TEST(Configuration, FurnishesAnEmptyHomeAndRemembersChanges) {
    const ScratchDirectory home;
    {
        Configuration first(home.path());
        EXPECT_EQ(first.keymap, defaultKeymapName);
        EXPECT_EQ(first.currentFont().description().face, "Courier");
        EXPECT_EQ(first.directory(InstallDirectory::Configuration), home.path("kConfig/"));
        EXPECT_EQ(first.directory(InstallDirectory::Home), home.path() + "/");
        first.displayMode = ShowMode::Restored;
        first.filters[0] = "C|*.c|";
        // Slots 1 to 7 stay unset, and fileFilter() must join the two set ones without a gap.
        first.filters[8] = "Text|*.txt|";
        first.defaultSearchPath = std::string(400, 'd');
        first.fontSettings().logFont = {.face = "Other", .height = -13, .italic = true};
        first.fontSettings().save(first.iniFile());
    }
    EXPECT_THAT(home.names(),
                ElementsAre("Kelm.INI", "kConfig", "kExample", "kHelp", "kMacros", "kbackup"));

    const Configuration second(home.path());
    EXPECT_EQ(second.displayMode, ShowMode::Restored);
    EXPECT_EQ(second.fileFilter(), "C|*.c|Text|*.txt|");
    EXPECT_EQ(second.defaultSearchPath.size(), 400u);
    EXPECT_EQ(second.currentFont().description(),
              (FontDescription{.face = "Other", .height = -13, .italic = true}));
}

TEST(Configuration, ChecksAndKeepsAHandEditedFile) {
    const ScratchDirectory home;
    // The section name is in lower case and most values are out of range. TabSize=0 must give 3
    // and WrapColumn=-4 must give 80, UseTabs=5 counts as true, and the face of 40 letters is cut
    // to 31.
    home.write("Kelm.INI",
               "; mine\n[editor options]\nUseTabs=5\nTabSize=0\nDisplayMode=0\nWrapColumn=-4\n"
               "Clock24Hour=7\nUnknown=kept\n[RegularExpress]\nErrors=^a\\.c\n"
               "[Font Details]\nHeight=99999999\nFace=" +
                   std::string(40, 'f'));
    Configuration options(home.path());
    EXPECT_TRUE(options.useTabs && options.clock24Hour);
    EXPECT_EQ(options.tabSize, 3);
    EXPECT_EQ(options.displayMode, ShowMode::Maximized);
    EXPECT_EQ(options.wrapColumn, 80);
    EXPECT_EQ(options.errors, "^a\\.c");
    EXPECT_EQ(options.fontSettings().logFont.face.size(), 31u);
    EXPECT_LT(options.fontSettings().logFont.height, 1000);

    options.clock24Hour = false;
    ASSERT_TRUE(options.save());
    const std::string saved = home.read("Kelm.INI");
    // Saving edits the file in place: the comment, the spelling of the section and the unknown key
    // stay, while UseTabs=5 becomes 1. An option that was never set gets no line.
    EXPECT_THAT(saved, HasSubstr("; mine\n[editor options]\nUseTabs=1\n"));
    EXPECT_THAT(saved, HasSubstr("Clock24Hour=7\nUnknown=kept\n"));
    EXPECT_THAT(saved, Not(HasSubstr("DefaultSearchPath")));
}

TEST(Configuration, ReturnsToTheLastDirectoryWhenAskedTo) {
    const ScratchDirectory home;
    {
        // The save happens while the scratch home is the current directory, so that is the
        // directory remembered. The guard then leaves it, and the test goes on from "/".
        const DirectoryGuard elsewhere(home.path());
        Configuration(home.path()).save();
    }
    const DirectoryGuard start("/");
    Configuration options(home.path());
    options.restoreDirectory = false;
    options.restoreStartDirectory();
    EXPECT_EQ(currentDirectory(), "/");

    options.restoreDirectory = true;
    options.restoreStartDirectory();
    // Compares the files and not the path texts, which can differ for one directory if a link is
    // on the way.
    EXPECT_TRUE(isSameFile(".", home.path()));
}

// A missing, empty or unreadable file and one without the two keys must all give LF line ends;
// only the explicit zeros in "windows" turn them off.
TEST(Configuration, WhereTheSettingsNameNoLineEndsThoseOfThisHostApply) {
    const ScratchDirectory scratch;
    // Lets a user other than the owner create the home "new" in here.
    chmod(scratch.path().c_str(), 0777);
    chmod(scratch.write("closed/Kelm.INI", "; mine\n").c_str(), 0);
    std::filesystem::create_directories(scratch.path("directory/Kelm.INI"));
    std::filesystem::create_directories(scratch.path("read-only"));
    chmod(scratch.path("read-only").c_str(), 0555);
    scratch.write("empty/Kelm.INI", "");
    scratch.write("a file", "");
    scratch.write("other keys/Kelm.INI", "[Editor Options]\nTabSize=8\n");
    scratch.write("windows/Kelm.INI", "[Editor Options]\nFileRead=0\nFileWrite=0\n");

    // "a file" is unreadable because the home itself is a regular file. "read-only" is not,
    // because its settings file is merely absent, though none can be created there.
    const struct {
        const char* home;
        bool lfLineEnds;
        bool unreadable;
    } cases[] = {
        {"new", true, false},        {"empty", true, false},    {"closed", true, true},
        {"directory", true, true},   {"a file", true, true},    {"read-only", true, false},
        {"other keys", true, false}, {"windows", false, false},
    };
    for (const auto& [name, lfLineEnds, unreadable] : cases) {
        // File modes do not hold root back, so this must come before the home is touched, or
        // "closed" and "read-only" would test nothing.
        const OrdinaryUser user;
        prepareHome(scratch.path(name));
        Configuration options(scratch.path(name));
        EXPECT_EQ(options.fileRead, lfLineEnds) << name;
        EXPECT_EQ(options.fileWrite, lfLineEnds) << name;
        EXPECT_EQ(options.iniFile().isUnreadable(), unreadable) << name;
    }
    // The settings that could not be read must not have been replaced by new ones.
    EXPECT_EQ(scratch.read("closed/Kelm.INI"), "; mine\n");
}

}  // namespace
}  // namespace kelm
