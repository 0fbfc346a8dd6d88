#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// Enough to tell that a file has been written: a rewrite within one tick of the clock shows in the
/// size, and another file put in its place shows by its inode.
struct FileStatus {
    std::int64_t modified = 0;  ///< Nanoseconds since the epoch.
    std::int64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileStatus&) const = default;
};

std::optional<FileStatus> fileStatus(std::string_view path);
bool fileExists(std::string_view path);
bool isDirectory(std::string_view path);
bool isRegularFile(std::string_view path);
bool isExecutable(std::string_view path);

/// Whether both paths name one file, through whatever links. Files that don't exist yet are
/// compared by their absolute paths.
bool isSameFile(std::string_view first, std::string_view second);

/// The whole contents; none when the file cannot be opened or read to its end.
std::optional<std::string> readFile(std::string_view path);

bool removeFile(std::string_view path);

/// Creates the directory, and its missing parents, private to the user.
bool makeDirectory(std::string_view path);

/// The names of the regular files in a directory that match a wildcard pattern, sorted.
std::vector<std::string> listFiles(std::string_view directory, std::string_view pattern);
std::vector<std::string> listSubdirectories(std::string_view directory);

std::string currentDirectory();
bool changeDirectory(std::string_view path);

}  // namespace kelm
