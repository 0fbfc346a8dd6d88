#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// How deep the make that printed a line such as "make[2]: *** [Makefile:3: all] Error 1" ran
/// under others: 2 there, 0 for "make: ...". None when make did not print it of itself.
std::optional<int> makeLevelOf(std::string_view line);

struct EnteredDirectory {
    std::string path;
    std::optional<int> makeLevel;  ///< None where ninja entered it.
};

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
    std::vector<EnteredDirectory> stillEntered() const;

private:
    struct Entered {
        std::string path;
        std::optional<int> makeLevel;
        std::string startedIn;  ///< Where the make was that started ninja; empty at the top.
        bool byNinja() const { return !makeLevel; }
    };

    void enterByNinja(std::string path);
    void leave(const std::string& path);
    void endNinjasStartedIn(const std::string& directory);

    /// The directory of the make that printed last; empty at the top.
    std::string makeDirectory() const;

    std::vector<Entered> entered_;
};

}  // namespace kelm
