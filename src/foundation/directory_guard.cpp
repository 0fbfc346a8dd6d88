/*
 * Remembers the current directory before changing it, and goes back on destruction even when the
 * change itself failed.
 */
#include "foundation/directory_guard.h"

#include "platform/system/file_system.h"

namespace kelm {

DirectoryGuard::DirectoryGuard(std::string_view path) {
    if (path.empty()) return;
    savedDirectory_ = currentDirectory();
    changed_ = changeDirectory(path);
}

DirectoryGuard::~DirectoryGuard() {
    if (!savedDirectory_.empty()) changeDirectory(savedDirectory_);
}

}  // namespace kelm
