#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// Quoted values name a line feed by this variable, so that a command always stays on one line.
inline constexpr std::string_view lineFeedVariable = "KELM_LF";

/// The text that makes the shell read the value literally between `before` and `after` in a
/// command line, whatever quotes or substitutions are open there. A plain word is left as it is.
std::string quoteForShell(std::string_view value, std::string_view before = {},
                          std::string_view after = {});

/// The same for a file name, which gains "./" where it would be taken for an option.
std::string quoteFileName(std::string_view name, std::string_view before = {},
                          std::string_view after = {});

struct ShellWord {
    std::string value;      ///< Without its quotes.
    std::string_view rest;  ///< What follows it.
};

/// The first word of a command line.
ShellWord firstShellWord(std::string_view line);

}  // namespace kelm
