/*
 * Reads a file block by block into the caller's buffer and sums the bytes on the way, until a read
 * that brings nothing closes the file and so ends the caller's loop.
 */
#include "foundation/buffered_file.h"

namespace kelm {

bool BufferedFile::open() {
    handle_ = ReadHandle::open(path_);
    readFailed_ = false;
    sum_ = {};
    return isOpen();
}

bool BufferedFile::appendBlock(std::string& buffer) {
    if (!isOpen()) return false;
    const std::size_t kept = buffer.size();
    buffer.resize(kept + blockSize);
    const auto count = handle_->read(std::span(buffer).subspan(kept));
    buffer.resize(kept + count.value_or(0));
    sum_.add(std::string_view(buffer).substr(kept));
    if (!count) readFailed_ = true;
    // A failed read counts as zero bytes here, so it closes the file too, and only readFailed_
    // tells it from the end.
    if (buffer.size() == kept) close();
    return isOpen();
}

std::optional<std::uint64_t> fileChecksum(std::string path) {
    BufferedFile file(std::move(path));
    if (!file.open()) return std::nullopt;
    std::string block;
    while (file.appendBlock(block)) {
        block.clear();
    }
    if (file.readFailed()) return std::nullopt;
    return file.checksum();
}

}  // namespace kelm
