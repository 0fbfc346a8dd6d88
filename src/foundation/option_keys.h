#pragma once

#include "foundation/ini_file.h"
#include "foundation/options.h"

// Where the INI file keeps each option.

namespace kelm {

/// A key that is missing, or holds a number that the option cannot take, gives the default.
Options readOptions(const IniFile& ini);

/// A few options are the user's to set by hand, and are never written.
void writeOptions(const Options& options, IniFile& ini);

}  // namespace kelm
