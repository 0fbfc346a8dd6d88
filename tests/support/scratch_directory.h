#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// A fresh directory that goes away with the test.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const;

    /// Creates the file, and the directories before it. Gives its full path.
    std::string write(std::string_view name, std::string_view contents) const;
    std::string read(std::string_view name) const;

    /// What the directory holds, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

}  // namespace kelm
