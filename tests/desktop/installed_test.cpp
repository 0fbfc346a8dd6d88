#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/real_desktop.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// Laid out as an install lays it out: the program in lib/kelm, and a link to it on the PATH.
TEST_F(RealDesktop, AnInstalledEditorKeepsItsSettingsBesideTheProgramNotBesideItsLink) {
    const fs::path prefix = fs::path(work.path()) / "prefix";
    const fs::path program = prefix / "lib/kelm";
    const fs::path link = prefix / "bin";
    fs::create_directories(program);
    fs::create_directories(link);
    fs::copy_file(KELM_PROGRAM, program / "kelm");
    fs::create_symlink("../lib/kelm/kelm", link / "kelm");
    for (const fs::path& directory : {program, link}) {
        std::ofstream(directory / "Kelm.INI") << "[Editor Options]\n";
    }
    unsetenv("KELM_HOME");

    editor.emplace(Words{(link / "kelm").string()});
    ASSERT_TRUE(focusComesTo("Kelm for Windows"));
    EXPECT_TRUE(fs::is_directory(program / "kConfig"));
    EXPECT_FALSE(fs::exists(link / "kConfig"));
}

}  // namespace
}  // namespace kelm
