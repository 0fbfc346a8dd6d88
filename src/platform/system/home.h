#pragma once

#include <string>
#include <string_view>

namespace kelm {

/// The absolute path of the directory that holds the settings: $KELM_HOME; else the directory of
/// the program file itself, where any links to it lead, when it has an INI file; else "kelm" in
/// the user's configuration directory.
std::string homeDirectory();

/// Makes the home the private directory, creates it where it is missing, and gives a home without
/// settings the starter INI file.
void prepareHome(std::string_view home);

std::string iniPathIn(std::string_view home);

}  // namespace kelm
