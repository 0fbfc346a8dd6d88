#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// "make", "make[2]", "/usr/bin/make", "gmake": the name that make gives itself in its lines.
bool isMakeName(std::string_view name);

/// Follows the directories that make and ninja enter, as their lines "make[1]: Entering directory
/// '/a/lib'" and "ninja: Entering directory `out'" tell them, so that a file name in a message can
/// be taken from the directory in which it was printed. Nested makes enter in turn, and leave in
/// the reverse order, unless they run side by side. Ninja never says that it leaves: its directory
/// holds until another ninja is started from the same place, or the make that started it leaves.
class MakeDirectories {
public:
    /// Takes note of a line of output. True when the line entered or left a directory.
    bool read(std::string_view line);

    /// The directory that was entered last and has not been left; empty when there is none.
    std::string current() const { return entered_.empty() ? std::string() : entered_.back().path; }

    /// Those entered and not left, the last entered first. Makes that run side by side print in
    /// several at once.
    std::vector<std::string> stillEntered() const;

private:
    struct Entered {
        std::string path;
        bool byNinja = false;
        std::string startedIn;  ///< Where the make was that started ninja; empty at the top.
    };

    void enterByNinja(std::string path);
    void leave(const std::string& path);
    void endNinjasStartedIn(const std::string& directory);

    /// The directory of the make that printed last; empty at the top.
    std::string makeDirectory() const;

    std::vector<Entered> entered_;
};

}  // namespace kelm
