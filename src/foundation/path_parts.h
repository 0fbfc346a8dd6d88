#pragma once

#include <string>
#include <string_view>

namespace kelm {

/// A path in its parts, each empty when the path has none. Drive letters and backslashes are split
/// too, since compilers and source files name paths that way.
struct PathParts {
    explicit PathParts(std::string_view path);

    bool hasDirectory() const { return !directory.empty(); }
    bool hasExtension() const { return !ext.empty(); }

    std::string fullPath;
    std::string drive;      ///< With its colon.
    std::string directory;  ///< With its closing separator.
    std::string nameExt;
    std::string name;
    std::string ext;  ///< With its full stop.
};

}  // namespace kelm
