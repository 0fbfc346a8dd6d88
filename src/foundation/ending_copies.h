#pragma once

#include <string>
#include <string_view>

#include "foundation/ini_file.h"

namespace kelm {

// The copies that an ending of the editor leaves in the backup directory may hold work that was
// never taken back. The INI file lists them, and the backups made while the editor runs take names
// beside them instead of writing over them. Editors on other displays share the home, and end on
// their own: the list is read from the file as it stands, and written to it at once.

/// "main.c", "main-2.c", "main-3.c" ...: the name, then the name with a number before its
/// extension.
std::string numberedName(std::string_view name, int number);

/// The first numbered name in the directory that holds no copy of an ending: the same for a
/// document all along, so that its backups replace one another. A copy that is gone is no longer
/// listed.
std::string runningBackupName(const IniFile& ini, std::string_view directory,
                              std::string_view name);

/// Lists a copy that an ending wrote in the directory.
void addEndingCopy(const IniFile& ini, std::string_view directory, std::string_view name);

}  // namespace kelm
