#pragma once

#include <string>
#include <string_view>

namespace kelm {

/// Why no directory could hold the settings. A home must be absolute: a relative one would move
/// with the directory that the editor was started in.
enum class HomeFault { None, KelmHomeNotAbsolute, HomeNotAbsolute, NoUserDirectory };

struct HomeChoice {
    std::string path;  ///< Absolute; empty where there is a fault.
    HomeFault fault = HomeFault::None;
    std::string relative;  ///< The value at fault, for a path that is not absolute.
};

/// The directory that holds the settings: $KELM_HOME; else the directory of the program file
/// itself, where any links to it lead, when it has an INI file; else "kelm" in the user's
/// configuration directory, which is $XDG_CONFIG_HOME or .config in the user's directory ($HOME,
/// else the password file's).
HomeChoice chooseHome();

/// Makes the home the private directory, creates it where it is missing, and gives a home without
/// settings the starter INI file.
void prepareHome(std::string_view home);

std::string iniPathIn(std::string_view home);

}  // namespace kelm
