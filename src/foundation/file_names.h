#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// The full path of a program, looked for along PATH and only then in the current directory, where
/// a file that came with some sources could pose as it. A bare name is also tried with ".EXE" and
/// ".COM".
std::optional<std::string> findProgram(std::string_view name);

/// Whether a file could have this path; it need not exist.
bool isValidFileName(std::string_view name);

/// The absolute path; none when the name is not valid.
std::optional<std::string> fullPathName(std::string_view name);

}  // namespace kelm
