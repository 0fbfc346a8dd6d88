#pragma once

#include "foundation/ini_file.h"
#include "foundation/options.h"

// Where the INI file keeps each option.

namespace kelm {

/// A key that is missing, or holds a number that the option cannot take, gives the default.
Options readOptions(const IniFile& ini);

/// A few options are the user's to set by hand, and are never written; a few others only when they
/// differ from what was last read or written.
void writeOptions(const Options& options, const Options& stored, IniFile& ini);

}  // namespace kelm
