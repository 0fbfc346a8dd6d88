/*
 * Sorts a program file by the signature at its front and, where there is no "MZ", by its extension
 * before the marks of this system are tried.
 */
#include "tools/spawn/executable_probe.h"

#include <fstream>

#include "foundation/binary_file.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr int dosHeaderSize = 64;
constexpr int relocationTableField = 24;
constexpr int newHeaderField = 60;

/// Zeros stand for what lies beyond the end of the file.
std::string bytesAt(std::ifstream& file, std::streamoff offset, int count) {
    std::string bytes(count, '\0');
    // A read past the end leaves the stream in a failed state, which would make the next seek fail
    // too.
    file.clear();
    file.seekg(offset).read(bytes.data(), count);
    return bytes;
}

ExecutableKind probe(const std::string& path) {
    using enum ExecutableKind;
    std::ifstream file(path, std::ios::binary);
    if (!file) return Unknown;

    const std::string header = bytesAt(file, 0, dosHeaderSize);
    if (header.starts_with("MZ")) {
        // A relocation table that starts within the first 64 bytes, say at 28, means a plain DOS
        // program; from 64 on, the field at 60 is followed to a second header.
        if (BinaryReader(header.substr(relocationTableField)).readWord() < dosHeaderSize) {
            return Dos;
        }
        const auto newHeader = BinaryReader(header.substr(newHeaderField)).readLong();
        return bytesAt(file, newHeader, 2) == "NE" ? Windows : Unknown;
    }
    if (matchesWildcard(path, "*.BAT") || matchesWildcard(path, "*.COM")) return Dos;
    return header.starts_with("\177ELF") || header.starts_with("#!") ? Host : Unknown;
}

}  // namespace

ExecutableProbe::ExecutableProbe(const std::string& path) : kind_(probe(path)) {}

}  // namespace kelm
