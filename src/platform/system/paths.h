#pragma once

#include <string>
#include <string_view>

// Paths as text. A path is the host's own, byte for byte: it is never cut and keeps its case.

namespace kelm {

inline constexpr char pathSeparator = '/';

bool isAbsolutePath(std::string_view path);

/// The path as seen from the root, without "." and ".." where dropping them names the same file.
std::string absolutePath(std::string_view path);

/// Joins with one separator. An empty directory leaves the name alone.
std::string joinPath(std::string_view directory, std::string_view name);

/// What follows the last separator.
std::string fileNameOf(std::string_view path);

/// What precedes the last separator; the root keeps its own. Empty for a bare name.
std::string directoryOf(std::string_view path);

/// What follows the last full stop of the file name. Empty when there is none.
std::string extensionOf(std::string_view path);

bool hasWildcards(std::string_view text);

/// Matches '*' and '?' in any case; "*.*" matches every name.
bool matchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace kelm
