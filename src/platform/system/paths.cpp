/*
 * Works on paths as text and matches names against patterns. Only absolutePath asks the file
 * system, for the current directory and for links; the other functions look at characters alone.
 * It completes a relative path through joinPath, then rebuilds it name by name.
 */
#include "platform/system/paths.h"

#include <filesystem>

#include "platform/system/ascii.h"
#include "platform/system/file_system.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr auto none = std::string_view::npos;

/// Going up from a link leads to the parent of its target, not back to where the link lies.
bool canDropLastName(const fs::path& path) {
    // An error counts as no link, so a name that does not exist can be dropped. A ".." that was
    // kept stays, or the next one would cancel it.
    std::error_code ignored;
    return path.filename() != ".." && !fs::is_symlink(path, ignored);
}

}  // namespace

bool isAbsolutePath(std::string_view path) {
    return path.starts_with(pathSeparator);
}

std::string absolutePath(std::string_view path) {
    const fs::path whole =
        isAbsolutePath(path) ? std::string(path) : joinPath(currentDirectory(), path);
    fs::path result;
    for (const fs::path& name : whole) {
        // Without links "/a/./b/../c/" becomes "/a/c"; if b is a link, its ".." is kept. The
        // parent of "/" is "/" itself.
        if (name == ".." && !result.empty() && canDropLastName(result)) {
            result = result.parent_path();
        } else if (!name.empty() && name != ".") {
            result /= name;
        }
    }
    return result;
}

std::string joinPath(std::string_view directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    // "/" becomes empty here, and the separator added below restores it: "/" and "a" give "/a".
    while (directory.ends_with(pathSeparator)) {
        directory.remove_suffix(1);
    }
    while (name.starts_with(pathSeparator)) {
        name.remove_prefix(1);
    }
    return (std::string(directory) + pathSeparator).append(name);
}

std::string fileNameOf(std::string_view path) {
    const auto separator = path.rfind(pathSeparator);
    return std::string(separator == none ? path : path.substr(separator + 1));
}

std::string directoryOf(std::string_view path) {
    const auto separator = path.rfind(pathSeparator);
    if (separator == none) return {};
    return std::string(path.substr(0, separator == 0 ? 1 : separator));
}

std::string extensionOf(std::string_view path) {
    const std::string name = fileNameOf(path);
    const auto stop = name.rfind('.');
    return stop == none ? "" : name.substr(stop + 1);
}

bool hasWildcards(std::string_view text) {
    return text.find_first_of("*?") != none;
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    // After a mismatch only the latest star needs to take one more character.
    std::string_view nameAtStar;
    std::string_view patternAfterStar;
    while (!name.empty() || !pattern.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            nameAtStar = name;
            patternAfterStar = pattern;
        } else if (!name.empty() && !pattern.empty() &&
                   (pattern[0] == '?' || upperCased(pattern[0]) == upperCased(name[0]))) {
            name.remove_prefix(1);
            pattern.remove_prefix(1);
        } else if (!nameAtStar.empty()) {
            // For "aab" and "*ab", the second 'a' fails against 'b', so the star takes the first
            // 'a' and "ab" is tried afresh. Once nameAtStar is empty, no star can take more and
            // the match fails.
            nameAtStar.remove_prefix(1);
            name = nameAtStar;
            pattern = patternAfterStar;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace kelm
