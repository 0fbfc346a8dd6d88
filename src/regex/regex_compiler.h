#pragma once

#include <optional>
#include <string_view>

#include "regex/regex_program.h"

namespace kelm {

struct RegexCompilation {
    std::optional<RegexProgram> program;
    std::string_view error;  ///< Why there is no program.
};

/// The syntax has ^ $ . [list] [^list] (group), the repetitions * + ?, alternatives parted by | or
/// a newline, and \< and \> for the borders of a word. A backslash makes any other character an
/// ordinary one.
RegexCompilation compileRegex(std::string_view pattern, bool ignoreCase);

}  // namespace kelm
