#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace kelm {

class Descriptor;

/// A regular file, open for reading from its start.
class ReadHandle {
public:
    /// None for anything but a readable regular file: a pipe or a device might never end.
    static std::optional<ReadHandle> open(std::string_view path);

    /// How many bytes came: 0 at the end of the file, none after an error.
    std::optional<int> read(std::span<char> buffer);

private:
    std::shared_ptr<Descriptor> file_;
};

}  // namespace kelm
