/*
 * Checks how the program's home directory is chosen from three environment variables, then how it
 * is filled and protected on disk. Choosing and preparing are separate steps: chooseHome returns a
 * path or a fault, and prepareHome works on the path it is given. The variables and the umask set
 * here belong to the whole process and are not put back.
 */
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

// KELM_HOME wins when set and loses its trailing slash; a relative one is a fault, with no falling
// back, and a tilde is not expanded. A relative XDG_CONFIG_HOME is merely passed over in favour of
// .config under HOME. HOME is judged only when needed, so an empty one does no harm beside
// /settings.
TEST(Home, IsChosenByTheEnvironmentAndMustBeAbsolute) {
    const struct {
        const char* kelmHome;
        const char* configuration;
        const char* home;
        HomeChoice chosen;
    } cases[] = {
        {"", "relative", "/user", {"/user/.config/kelm"}},
        {"", "/settings", "/user", {"/settings/kelm"}},
        {"/My Home/", "/settings", "/user", {"/My Home"}},
        {"", "/settings", "", {"/settings/kelm"}},
        {"", "", "relative", {"", HomeFault::HomeNotAbsolute, "relative"}},
        {"", "relative", "./user", {"", HomeFault::HomeNotAbsolute, "./user"}},
        {"kelm", "/settings", "/user", {"", HomeFault::KelmHomeNotAbsolute, "kelm"}},
        {"~/kelm", "", "/user", {"", HomeFault::KelmHomeNotAbsolute, "~/kelm"}},
    };
    for (const auto& [kelmHome, configuration, home, chosen] : cases) {
        setEnvironmentVariable("KELM_HOME", kelmHome);
        setEnvironmentVariable("XDG_CONFIG_HOME", configuration);
        setEnvironmentVariable("HOME", home);
        const HomeChoice choice = chooseHome();
        EXPECT_EQ(choice.path, chosen.path) << kelmHome << " " << configuration << " " << home;
        EXPECT_EQ(choice.fault, chosen.fault) << kelmHome << " " << configuration << " " << home;
        EXPECT_EQ(choice.relative, chosen.relative)
            << kelmHome << " " << configuration << " " << home;
    }
}

TEST(Home, GetsAPrivateStarterFileOnce) {
    const ScratchDirectory scratch;
    const std::string home = scratch.path("new/kelm");
    // The parent directory new does not exist yet either, so this creates both levels.
    prepareHome(home);
    EXPECT_EQ(IniStore(iniPathIn(home)).read("Editor Options", "FileRead"), "1");
    EXPECT_EQ(fs::status(home).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(iniPathIn(home)).permissions(), fs::perms(0600));

    scratch.write("new/kelm/Kelm.INI", "; mine");
    prepareHome(home);
    EXPECT_EQ(scratch.read("new/kelm/Kelm.INI"), "; mine");
}

TEST(Home, ItsDirectoriesAreClosedToOthersButWhatLinksLeadToIsNot) {
    // Under this mask a plain mkdir with mode 0777 would give 0755, so the 0700 expected of new
    // directories has to be asked for.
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

    // Directories that exist already count as success, also through the link, and missing parents
    // are made, as home/new is for home/new/deeper.
    for (const char* name :
         {"home/kbackup", "home/kConfig", "home/kHelp", "home/new/deeper", "shared", "elsewhere"}) {
        ASSERT_TRUE(makeDirectory(scratch.path(name))) << name;
    }
    // The existing home keeps its 0755, while the two directories inside it are narrowed. The
    // target of kHelp stays open although it was reached through the home.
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
