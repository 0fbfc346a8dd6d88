#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/options.h"

namespace kelm {

/// Finds a file that a line of text names: in the given directory, if any, then in the current one,
/// along the user's search path and along INCLUDE. A backslash in the name counts as a separator.
std::optional<std::string> findIncludeFile(std::string_view name, std::string_view directory,
                                           const Options& options);

}  // namespace kelm
