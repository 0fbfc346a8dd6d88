#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/configuration.h"

namespace kelm {

/// The form in which a keymap's name is shown and stored: "MYKEYS.BND" becomes "Mykeys".
std::string normalizedKeymapName(std::string_view name);

/// None for a name that is empty or would lead out of the configuration directory.
std::optional<std::string> keymapFilePath(std::string_view name,
                                          const Configuration& configuration);

/// The built-in keymap, then the keymap files in alphabetical order.
std::vector<std::string> keymapNames(const Configuration& configuration);

}  // namespace kelm
