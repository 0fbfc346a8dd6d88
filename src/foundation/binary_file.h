#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// Takes little-endian fields from bytes that may be damaged. Past the end it gives zeros.
class BinaryReader {
public:
    explicit BinaryReader(std::string bytes) : bytes_(std::move(bytes)) {}

    int readByte();
    int readWord();
    std::uint32_t readLong();

    /// Fewer bytes when the data ends first.
    std::string readData(int count);

    /// A field of fixed width, up to its NUL. One that has lost its NUL loses its last character.
    std::string readText(int width);

    int remaining() const { return static_cast<int>(bytes_.size() - position_); }
    bool atEnd() const { return remaining() == 0; }

    /// Whether any read has asked for more than there was.
    bool overrun() const { return overrun_; }

private:
    std::uint32_t readNumber(int width);

    std::string bytes_;
    std::size_t position_ = 0;
    bool overrun_ = false;
};

/// Gathers little-endian fields.
class BinaryWriter {
public:
    void writeByte(int value);
    void writeWord(int value);
    void writeData(std::string_view bytes) { bytes_ += bytes; }

    /// A field of fixed width, filled up with NULs. The text is cut to leave room for one.
    void writeText(std::string_view text, int width);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// A small file of fields, read whole and replaced whole.
class BinaryFile {
public:
    explicit BinaryFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool exists() const;

    std::optional<BinaryReader> open() const;

    /// After a failure the old file stands.
    [[nodiscard]] bool create(const BinaryWriter& contents) const;

private:
    std::string path_;
};

}  // namespace kelm
