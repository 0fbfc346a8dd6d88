/*
 * Answers questions about paths, reads and removes files, lists and makes directories, and keeps
 * the process-wide private directory. Paths handed to system calls go through hostPath first, and
 * most questions about a file rest on statusOf. Failures come back as an empty optional, false or
 * a shorter list, not as exceptions from the file system. setPrivateDirectory has to run before
 * makeDirectory and liesInPrivateDirectory can take that directory into account.
 */
#include "platform/system/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "platform/system/descriptor.h"
#include "platform/system/paths.h"
#include "platform/system/read_handle.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// Follows links, so the status is that of the target; a link that leads nowhere has none.
std::optional<struct stat> statusOf(std::string_view path) {
    struct stat status;
    if (stat(hostPath(path).c_str(), &status) != 0) return std::nullopt;
    return status;
}

std::vector<std::string> listNames(std::string_view directory, std::string_view pattern,
                                   bool (*isWanted)(std::string_view path)) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(directory.empty() ? "." : hostPath(directory), error);
    // An error, at the opening or midway, ends the loop, and the names found so far are returned.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename();
        if (matchesWildcard(name, pattern) && isWanted(entry->path().native())) {
            names.push_back(std::move(name));
        }
    }
    // The host lists entries in no particular order.
    std::ranges::sort(names);
    return names;
}

// Made at the first call, so it can be used during the start of the program too. Empty means that
// no private directory is set.
std::string& privateDirectory() {
    static std::string directory;
    return directory;
}

// A common beginning is not enough: "/a/b" holds "/a/b/c" but not "/a/bc", so a separator must
// follow the prefix. A directory such as "/" already ends with its separator.
bool isWithin(std::string_view path, std::string_view directory) {
    return path.starts_with(directory) &&
           (path.size() == directory.size() || directory.ends_with(pathSeparator) ||
            path[directory.size()] == pathSeparator);
}

/// A directory of the user's own is closed to the group and to others; a link is left alone,
/// since what it leads to may be shared.
void closeToOthers(std::string_view path) {
    struct stat status;
    const std::string name = hostPath(path);
    if (lstat(name.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
    // Another user's directory could not be changed by an ordinary user, and one that is closed
    // already needs no call.
    if (status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    // Clears the group's and others' bits and leaves the rest, special bits included: 0755 becomes
    // 0700.
    chmod(name.c_str(), status.st_mode & ALLPERMS & ~(S_IRWXG | S_IRWXO));
}

}  // namespace

std::optional<FileStatus> fileStatus(std::string_view path) {
    constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
    const auto status = statusOf(path);
    if (!status) return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return time.tv_sec * nanosecondsPerSecond + time.tv_nsec;
    };
    return FileStatus{nanoseconds(status->st_mtim), nanoseconds(status->st_ctim), status->st_size,
                      status->st_dev, status->st_ino};
}

FileKind fileKind(std::string_view path) {
    const auto status = statusOf(path);
    if (!status) return FileKind::Missing;
    switch (status->st_mode & S_IFMT) {
        case S_IFREG: return FileKind::Regular;
        case S_IFDIR: return FileKind::Directory;
        case S_IFIFO: return FileKind::Pipe;
        case S_IFSOCK: return FileKind::Socket;
        // Character and block devices end up here.
        default: return FileKind::Device;
    }
}

bool fileExists(std::string_view path) {
    return statusOf(path).has_value();
}

// Calls stat itself because the reason for the failure counts: ENOENT means free, while ENOTDIR or
// EACCES does not.
bool isFree(std::string_view path) {
    struct stat status;
    return stat(hostPath(path).c_str(), &status) != 0 && errno == ENOENT;
}

bool isDirectory(std::string_view path) {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

bool isRegularFile(std::string_view path) {
    const auto status = statusOf(path);
    return status && S_ISREG(status->st_mode);
}

bool isExecutable(std::string_view path) {
    return access(hostPath(path).c_str(), X_OK) == 0;
}

bool isSameFile(std::string_view first, std::string_view second) {
    // An empty path names no file, so it is the same as nothing, not even as another empty path.
    if (first.empty() || second.empty()) return false;
    const auto one = statusOf(first);
    const auto other = statusOf(second);
    // Inode numbers are unique only within one device, so both must agree.
    if (one && other) return one->st_dev == other->st_dev && one->st_ino == other->st_ino;
    return absolutePath(first) == absolutePath(second);
}

std::optional<std::string> readFile(std::string_view path) {
    auto file = ReadHandle::open(path);
    if (!file) return std::nullopt;
    std::string contents;
    std::array<char, 65536> block;
    // The loop ends without a count when a read fails; a count of zero is the end of the file.
    // What was read before a failure is dropped, so a caller never takes a part for the whole.
    while (const auto count = file->read(block)) {
        if (*count == 0) return contents;
        contents.append(block.data(), *count);
    }
    return std::nullopt;
}

bool removeFile(std::string_view path) {
    // Takes away the name itself: of a link, the link goes and its target stays.
    return unlink(hostPath(path).c_str()) == 0;
}

void setPrivateDirectory(std::string_view path) {
    // Stored as an absolute path, so that a later changeDirectory does not move it.
    privateDirectory() = path.empty() ? "" : absolutePath(path);
}

bool liesInPrivateDirectory(std::string_view path) {
    const std::string& directory = privateDirectory();
    if (directory.empty() || path.empty()) return false;
    // The comparison by name comes first, as it can answer without resolving links.
    if (isWithin(absolutePath(path), directory)) return true;
    std::error_code ignored;
    // The weakly canonical form resolves the part of the path that exists and keeps the rest, so a
    // file that is yet to be made can be judged too. An error gives an empty path, which is ruled
    // out below.
    const fs::path real = fs::weakly_canonical(hostPath(path), ignored);
    const fs::path realDirectory = fs::weakly_canonical(directory, ignored);
    return !real.empty() && !realDirectory.empty() &&
           isWithin(real.native(), realDirectory.native());
}

bool makeDirectory(std::string_view path) {
    if (isDirectory(path)) {
        // Only directories below the private one are closed here; the private directory itself
        // keeps the mode it has.
        if (liesInPrivateDirectory(path) && !isSameFile(path, privateDirectory())) {
            closeToOthers(path);
        }
        return true;
    }
    const std::string parent = directoryOf(path);
    // Climbs until a directory exists; the comparison stops the recursion at a path that is its
    // own parent. The result can be ignored, since mkdir fails below when the parent is still
    // missing.
    if (!parent.empty() && parent != path) makeDirectory(parent);
    // Another process may have made the directory since the check above. Then mkdir fails, but the
    // directory is there and the call succeeds.
    return mkdir(hostPath(path).c_str(), S_IRWXU) == 0 || isDirectory(path);
}

std::vector<std::string> listFiles(std::string_view directory, std::string_view pattern) {
    return listNames(directory, pattern, isRegularFile);
}

std::vector<std::string> listSubdirectories(std::string_view directory) {
    return listNames(directory, "*", isDirectory);
}

std::string currentDirectory() {
    std::error_code ignored;
    return fs::current_path(ignored);
}

bool changeDirectory(std::string_view path) {
    return chdir(hostPath(path).c_str()) == 0;
}

}  // namespace kelm
