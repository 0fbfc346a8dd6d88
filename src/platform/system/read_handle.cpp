#include "platform/system/read_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/descriptor.h"
#include "platform/system/file_system.h"

namespace kelm {

/// Opening does not wait, or a pipe that nobody writes would stop the editor for good. What was
/// opened must be a regular file, whatever stood at the path a moment before.
std::optional<ReadHandle> ReadHandle::open(std::string_view path) {
    if (!isRegularFile(path)) return std::nullopt;
    ReadHandle handle;
    handle.file_ = std::make_shared<Descriptor>(path, O_RDONLY | O_NONBLOCK);
    struct stat opened;
    const int number = handle.file_->number();
    if (!*handle.file_ || fstat(number, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        return std::nullopt;
    }
    if (fcntl(number, F_SETFL, 0) != 0) return std::nullopt;
    return handle;
}

std::optional<int> ReadHandle::read(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = ::read(file_->number(), buffer.data(), buffer.size());
        if (count >= 0) return static_cast<int>(count);
        if (errno != EINTR) return std::nullopt;
    }
}

}  // namespace kelm
