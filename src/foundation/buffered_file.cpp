#include "foundation/buffered_file.h"

namespace kelm {

bool BufferedFile::open() {
    handle_ = ReadHandle::open(path_);
    readFailed_ = false;
    return isOpen();
}

bool BufferedFile::appendBlock(std::string& buffer) {
    if (!isOpen()) return false;
    const std::size_t kept = buffer.size();
    buffer.resize(kept + blockSize);
    const auto count = handle_->read(std::span(buffer).subspan(kept));
    buffer.resize(kept + count.value_or(0));
    if (!count) readFailed_ = true;
    if (buffer.size() == kept) close();
    return isOpen();
}

}  // namespace kelm
