#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/file_at_line.h"

// An argument is a switch, or a wildcard, only when it names no existing file.

namespace kelm {

/// The program's arguments, without its own name.
using CommandLine = std::vector<std::string>;

/// The line that an argument such as "-l40" asks for.
std::optional<int> parseLineOption(std::string_view argument);

/// What a second start hands to the running instance; none when it is to be an instance itself. An
/// empty path only brings the running one forward. A wildcard counts as the files that it names.
std::optional<FileAtLine> chooseHandOverFile(const CommandLine& arguments);

/// The files to open, with wildcards expanded. The last line option holds for every named file.
std::vector<FileAtLine> commandLineFiles(const CommandLine& arguments);

}  // namespace kelm
