#include "foundation/binary_file.h"

#include <algorithm>

#include "platform/system/file_system.h"
#include "platform/system/replace_file.h"

namespace kelm {

int BinaryReader::readByte() {
    return static_cast<int>(readNumber(1));
}

int BinaryReader::readWord() {
    return static_cast<int>(readNumber(2));
}

std::uint32_t BinaryReader::readLong() {
    return readNumber(4);
}

std::string BinaryReader::readData(int count) {
    if (count < 0 || count > remaining()) overrun_ = true;
    std::string data = bytes_.substr(position_, std::max(count, 0));
    position_ += data.size();
    return data;
}

std::string BinaryReader::readText(int width) {
    const std::string field = readData(width);
    return field.substr(0, std::min<std::size_t>(field.find('\0'), width - 1));
}

std::uint32_t BinaryReader::readNumber(int width) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const unsigned char byte : readData(width)) {
        number |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return number;
}

void BinaryWriter::writeByte(int value) {
    bytes_ += static_cast<char>(value);
}

void BinaryWriter::writeWord(int value) {
    writeByte(value);
    writeByte(value >> 8);
}

void BinaryWriter::writeText(std::string_view text, int width) {
    const std::size_t end = bytes_.size() + width;
    bytes_ += text.substr(0, width - 1);
    bytes_.resize(end);
}

bool BinaryFile::exists() const {
    return fileExists(path_);
}

std::optional<BinaryReader> BinaryFile::open() const {
    auto bytes = readFile(path_);
    if (!bytes) return std::nullopt;
    return BinaryReader(std::move(*bytes));
}

bool BinaryFile::create(const BinaryWriter& contents) const {
    return replaceFile(path_, contents.bytes());
}

}  // namespace kelm
