#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// Enough to tell that a file has been written: a rewrite within one tick of the clock shows in the
/// size, another file put in its place by its inode, and one whose time was put back by the change
/// time, which no program can set. That time also moves with the mode and the links.
struct FileStatus {
    std::int64_t modified = 0;  ///< Nanoseconds since the epoch.
    std::int64_t changed = 0;   ///< Nanoseconds since the epoch.
    std::int64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileStatus&) const = default;
};

std::optional<FileStatus> fileStatus(std::string_view path);
bool fileExists(std::string_view path);

/// What stands at a path, through links; missing also when it may not be looked at. Only a regular
/// file takes the contents that the editor writes; a pipe or a device would swallow them, or stop
/// the editor until someone reads.
enum class FileKind { Missing, Regular, Directory, Pipe, Socket, Device };
FileKind fileKind(std::string_view path);

/// Whether nothing stands at the path, so that a file could be made there. A path that leads
/// through a file, or that may not be looked at, is not free.
bool isFree(std::string_view path);
bool isDirectory(std::string_view path);
bool isRegularFile(std::string_view path);
bool isExecutable(std::string_view path);

/// Whether both paths name one file, through whatever links. Files that don't exist yet are
/// compared by their absolute paths.
bool isSameFile(std::string_view first, std::string_view second);

/// The whole contents; none when the file cannot be opened or read to its end.
std::optional<std::string> readFile(std::string_view path);

bool removeFile(std::string_view path);

/// Names the directory whose contents are the user's alone, the home of the settings. Whatever the
/// editor creates in it is private to the user, whatever the umask.
void setPrivateDirectory(std::string_view path);

/// Whether the path is the private directory or lies in it, by its name or by where links lead.
bool liesInPrivateDirectory(std::string_view path);

/// Creates the directory, and its missing parents, private to the user. One that already stands in
/// the private directory is closed to others, as it would have been made.
bool makeDirectory(std::string_view path);

/// The names of the regular files in a directory that match a wildcard pattern, sorted.
std::vector<std::string> listFiles(std::string_view directory, std::string_view pattern);
std::vector<std::string> listSubdirectories(std::string_view directory);

std::string currentDirectory();
bool changeDirectory(std::string_view path);

}  // namespace kelm
