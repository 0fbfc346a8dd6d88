#pragma once

#include <string>
#include <string_view>

#include "foundation/ini_file.h"
#include "platform/window/show_mode.h"

namespace kelm {

inline constexpr std::string_view batchFileName = "KelmCC.BAT";

/// How a compile or a make is run.
struct BuildSettings {
    static BuildSettings read(const IniFile& ini, std::string_view section);
    void write(IniFile& ini, std::string_view section) const;

    /// Whether the editor writes a batch file, rather than running the user's `runFile`.
    bool ownRunFile = true;
    std::string runFile{batchFileName};

    /// The batch file shows its commands, pauses at its end, and is kept.
    bool debug = false;
    bool wait = true;  ///< Only stored.
    ShowMode display = ShowMode::MinimizedInactive;
};

}  // namespace kelm
