#pragma once

#include <optional>
#include <string>

namespace kelm {

/// The directory that holds the settings. Where there is none, the error stream says why in one
/// line, and the answer is none.
std::optional<std::string> settingsHome();

}  // namespace kelm
