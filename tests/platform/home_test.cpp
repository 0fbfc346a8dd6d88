#include "platform/system/home.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/environment.h"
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

}  // namespace
}  // namespace kelm
