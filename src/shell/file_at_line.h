#pragma once

#include <string>
#include <string_view>

#include "foundation/ascii.h"

namespace kelm {

/// A file to open, and where. As text it is the path, a blank and the line.
struct FileAtLine {
    std::string path;
    int line = 0;  ///< Counted from 1; 0 is none.

    static FileAtLine parse(std::string_view text) {
        const std::size_t blank = text.rfind(' ');
        if (blank == std::string_view::npos) return {std::string(text)};
        return {std::string(text.substr(0, blank)), leadingNumber(text.substr(blank))};
    }

    std::string text() const { return path + ' ' + std::to_string(line); }

    bool operator==(const FileAtLine&) const = default;
};

}  // namespace kelm
