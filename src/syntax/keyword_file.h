#pragma once

#include <optional>
#include <string>

#include "syntax/extension_profile.h"

namespace kelm {

/// One keyword for each line that is not empty, cut to the longest that a profile holds. None when
/// the file cannot be read.
std::optional<KeywordTable> readKeywordFile(const std::string& path);

}  // namespace kelm
