#include "platform/system/home.h"

#include <pwd.h>
#include <unistd.h>

#include <tuple>

#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/system/replace_file.h"

namespace kelm {
namespace {

constexpr std::string_view starterSettings = R"([Editor Options]
FileRead=1
FileWrite=1

[Compiler]
Command0=c|gcc -Wall -c %s
Command1=cpp|g++ -Wall -c %s

[Project]
Command=make -f %s
)";

std::string userDirectory() {
    std::string directory = environmentVariable("HOME");
    if (!directory.empty()) return directory;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "";
}

std::string userConfigurationDirectory() {
    std::string directory = environmentVariable("XDG_CONFIG_HOME");
    return isAbsolutePath(directory) ? directory : joinPath(userDirectory(), ".config");
}

}  // namespace

std::string homeDirectory() {
    const std::string chosen = environmentVariable("KELM_HOME");
    if (!chosen.empty()) return absolutePath(chosen);
    std::string installed = directoryOf(executablePath());
    if (!installed.empty() && fileExists(iniPathIn(installed))) return installed;
    return absolutePath(joinPath(userConfigurationDirectory(), "kelm"));
}

void prepareHome(std::string_view home) {
    setPrivateDirectory(home);
    const std::string iniPath = iniPathIn(home);
    if (fileExists(iniPath) || !makeDirectory(home)) return;
    // Without the starter file the editor still runs, on its built-in defaults.
    std::ignore = replaceFile(iniPath, starterSettings);
}

std::string iniPathIn(std::string_view home) {
    return joinPath(home, "Kelm.INI");
}

}  // namespace kelm
