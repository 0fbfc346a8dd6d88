#include "platform/system/read_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/descriptor.h"
#include "platform/system/file_system.h"

namespace kelm {

std::optional<ReadHandle> ReadHandle::open(std::string_view path) {
    if (!isRegularFile(path)) return std::nullopt;
    ReadHandle handle;
    handle.file_ = std::make_shared<Descriptor>(path, O_RDONLY);
    if (!*handle.file_) return std::nullopt;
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
