#pragma once

#include <string>
#include <string_view>

namespace kelm {

/// Makes a directory current until the end of the scope. The empty path does nothing at either end.
class DirectoryGuard {
public:
    explicit DirectoryGuard(std::string_view path);
    ~DirectoryGuard();
    DirectoryGuard(const DirectoryGuard&) = delete;
    DirectoryGuard& operator=(const DirectoryGuard&) = delete;

    bool changed() const { return changed_; }

private:
    std::string savedDirectory_;
    bool changed_ = false;
};

}  // namespace kelm
