#include "platform/system/home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "platform/system/ini_store.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

TEST(Home, IsChosenByTheEnvironment) {
    setEnvironmentVariable("KELM_HOME", "");
    setEnvironmentVariable("XDG_CONFIG_HOME", "relative");
    setEnvironmentVariable("HOME", "/user");
    EXPECT_EQ(homeDirectory(), "/user/.config/kelm");
    setEnvironmentVariable("XDG_CONFIG_HOME", "/settings");
    EXPECT_EQ(homeDirectory(), "/settings/kelm");
    setEnvironmentVariable("KELM_HOME", "/My Home/");
    EXPECT_EQ(homeDirectory(), "/My Home");
}

TEST(Home, GetsAPrivateStarterFileOnce) {
    const ScratchDirectory scratch;
    const std::string home = scratch.path("new/kelm");
    prepareHome(home);
    EXPECT_EQ(IniStore(iniPathIn(home)).read("Editor Options", "FileRead"), "1");
    EXPECT_EQ(fs::status(home).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(iniPathIn(home)).permissions(), fs::perms(0600));

    scratch.write("new/kelm/Kelm.INI", "; mine");
    prepareHome(home);
    EXPECT_EQ(scratch.read("new/kelm/Kelm.INI"), "; mine");
}

TEST(Home, ItsDirectoriesAreClosedToOthersButWhatLinksLeadToIsNot) {
    umask(022);
    const ScratchDirectory scratch;
    const std::string home = scratch.path("home");
    for (const char* name : {"home/kbackup", "home/kConfig", "shared"}) {
        fs::create_directories(scratch.path(name));
        fs::permissions(scratch.path(name), fs::perms(0755));
    }
    fs::permissions(home, fs::perms(0755));
    fs::create_symlink(scratch.path("shared"), home + "/kHelp");
    prepareHome(home);

    for (const char* name :
         {"home/kbackup", "home/kConfig", "home/kHelp", "home/new/deeper", "shared", "elsewhere"}) {
        ASSERT_TRUE(makeDirectory(scratch.path(name))) << name;
    }
    const struct {
        const char* name;
        fs::perms mode;
    } cases[] = {
        {"home", fs::perms(0755)},
        {"home/kbackup", fs::perms(0700)},
        {"home/kConfig", fs::perms(0700)},
        {"home/new", fs::perms(0700)},
        {"home/new/deeper", fs::perms(0700)},
        {"shared", fs::perms(0755)},
        {"elsewhere", fs::perms(0700)},
    };
    for (const auto& [name, mode] : cases) {
        EXPECT_EQ(fs::status(scratch.path(name)).permissions(), mode) << name;
    }
}

}  // namespace
}  // namespace kelm
