#pragma once

#include <string>
#include <string_view>

namespace kelm {

/// The path as the host takes it. One with a NUL inside would be cut to the name of another file,
/// so it becomes the empty path, which names none.
std::string hostPath(std::string_view path);

/// Owns an open file of the host. For the platform layer only.
class Descriptor {
public:
    /// Holds nothing when the file cannot be opened. Started programs never inherit it.
    Descriptor(std::string_view path, int flags, unsigned mode = 0);
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    [[nodiscard]] bool write(std::string_view bytes);

    /// Waits for the disk, on a file system that can.
    bool sync();
    bool close();

private:
    int number_;
};

}  // namespace kelm
