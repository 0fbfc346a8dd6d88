#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An argument is a switch, or a wildcard, only when it names no existing file.

namespace kelm {

/// The program's arguments, without its own name.
using Arguments = std::vector<std::string>;

struct FileAtLine {
    std::string path;
    int line = 0;  ///< Counted from 1; 0 is none.

    bool operator==(const FileAtLine&) const = default;
};

/// The line that an argument such as "-l40" asks for.
std::optional<int> parseLineOption(std::string_view argument);

/// What a second start hands to the running instance; none when it is to be an instance itself. An
/// empty path only brings the running one forward.
std::optional<FileAtLine> chooseHandOverFile(const Arguments& arguments);

/// The files to open, with wildcards expanded. The last line option holds for every named file.
std::vector<FileAtLine> commandLineFiles(const Arguments& arguments);

}  // namespace kelm
