#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// Follows the directories that make enters and leaves, as its lines "make[1]: Entering directory
/// '/a/lib'" and "make[1]: Leaving directory '/a/lib'" tell them, so that a file name in a message
/// can be taken from the directory in which it was printed. Nested makes enter in turn, and leave
/// in the reverse order, unless they run side by side.
class MakeDirectories {
public:
    /// Takes note of a line of output. True when the line entered or left a directory.
    bool read(std::string_view line);

    /// The directory that was entered last and has not been left; empty when there is none.
    std::string current() const { return entered_.empty() ? std::string() : entered_.back(); }

    /// Those entered and not left, the last entered first. Makes that run side by side print in
    /// several at once.
    std::vector<std::string> stillEntered() const { return {entered_.rbegin(), entered_.rend()}; }

private:
    std::vector<std::string> entered_;
};

}  // namespace kelm
