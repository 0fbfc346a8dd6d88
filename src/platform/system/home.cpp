/*
 * Picks the directory of the settings from the environment, the program's own place or the user's
 * directory, and sets it up. Faults travel in the HomeChoice from the inner functions to
 * chooseHome's caller, who must look at them before passing the path to prepareHome.
 */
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

/// $HOME, else the password file's entry; a relative $HOME is a fault rather than passed over.
HomeChoice userDirectory() {
    if (std::string directory = environmentVariable("HOME"); !directory.empty()) {
        if (!isAbsolutePath(directory)) return {{}, HomeFault::HomeNotAbsolute, directory};
        return {directory};
    }
    const passwd* user = getpwuid(getuid());
    // The user may have no entry in the password file, and then getpwuid gives null.
    if (!user || !isAbsolutePath(user->pw_dir)) return {{}, HomeFault::NoUserDirectory};
    return {user->pw_dir};
}

HomeChoice userConfigurationDirectory() {
    const std::string directory = environmentVariable("XDG_CONFIG_HOME");
    // Unlike $HOME, a relative value here is passed over without a fault, and the user's directory
    // decides.
    if (isAbsolutePath(directory)) return {directory};
    HomeChoice user = userDirectory();
    if (user.fault == HomeFault::None) user.path = joinPath(user.path, ".config");
    return user;
}

}  // namespace

HomeChoice chooseHome() {
    if (const std::string chosen = environmentVariable("KELM_HOME"); !chosen.empty()) {
        // The value is handed back in the result, so that a message can show it.
        if (!isAbsolutePath(chosen)) return {{}, HomeFault::KelmHomeNotAbsolute, chosen};
        return {absolutePath(chosen)};
    }
    std::string installed = directoryOf(executablePath());
    // The program's directory counts only if the INI file is there already; otherwise an installed
    // program would claim a directory such as /usr/bin.
    if (!installed.empty() && fileExists(iniPathIn(installed))) return {installed};
    HomeChoice configuration = userConfigurationDirectory();
    if (configuration.fault == HomeFault::None) {
        // With $HOME as /home/user and nothing else set, this gives /home/user/.config/kelm.
        configuration.path = absolutePath(joinPath(configuration.path, "kelm"));
    }
    return configuration;
}

void prepareHome(std::string_view home) {
    // Comes first, so that the directory is known as private before anything is made in it.
    setPrivateDirectory(home);
    const std::string iniPath = iniPathIn(home);
    // An existing INI file ends the work here, so the starter never replaces a user's settings.
    if (fileExists(iniPath) || !makeDirectory(home)) return;
    // Without the starter file the editor still runs, on its built-in defaults.
    std::ignore = replaceFile(iniPath, starterSettings);
}

std::string iniPathIn(std::string_view home) {
    return joinPath(home, "Kelm.INI");
}

}  // namespace kelm
