#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/content_sum.h"
#include "platform/system/read_handle.h"

namespace kelm {

/// A file that is read block by block.
class BufferedFile {
public:
    static constexpr int blockSize = 8192;

    explicit BufferedFile(std::string path) : path_(std::move(path)) {}

    /// Starts from the beginning, also when it was open before.
    [[nodiscard]] bool open();
    void close() { handle_.reset(); }
    bool isOpen() const { return handle_.has_value(); }

    /// Adds the next block to the buffer. At the end and after an error it closes the file instead.
    bool appendBlock(std::string& buffer);

    bool readFailed() const { return readFailed_; }

    /// Of every byte read since the file was opened.
    std::uint64_t checksum() const { return sum_.value(); }

private:
    std::string path_;
    std::optional<ReadHandle> handle_;
    bool readFailed_ = false;
    ContentSum sum_;
};

/// The checksum of the whole file; none when it cannot be read to its end.
std::optional<std::uint64_t> fileChecksum(std::string path);

}  // namespace kelm
