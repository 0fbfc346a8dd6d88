#include "platform/system/replace_file.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "platform/system/descriptor.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/system/temporary_directories.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr mode_t privateMode = 0600;
constexpr mode_t ordinaryMode = 0666;

/// A file under a name of its own making, which is removed again unless it is kept. Where the file
/// system allows, it gets that name only once it is whole, so that a kill leaves no fragment.
class TemporaryFile {
public:
    TemporaryFile(std::string_view directory, mode_t mode)
        : path_(unusedPathIn(directory)),
          file_(std::in_place, directory, O_WRONLY | O_TMPFILE, mode) {
        if (*file_ && fileExists(descriptorPath())) return;
        file_.emplace(path_, O_WRONLY | O_CREAT | O_EXCL, mode);
        removes_ = static_cast<bool>(*file_);
    }
    ~TemporaryFile() {
        if (removes_) removeFile(path_);
    }

    Descriptor& file() { return *file_; }
    const std::string& path() const { return path_; }
    void keep() { removes_ = false; }

    /// Afterwards it is on the disk, at `path`, and closed.
    bool finish() {
        if (!file_->sync()) return false;
        removes_ = removes_ || linkat(AT_FDCWD, descriptorPath().c_str(), AT_FDCWD, path_.c_str(),
                                      AT_SYMLINK_FOLLOW) == 0;
        return removes_ && file_->close();
    }

    /// A new file never takes the place of what has appeared at its name since it was looked for,
    /// where the file system can tell.
    bool renameTo(const std::string& target, unsigned flags = 0) {
        const bool renamed =
            renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), flags) == 0 ||
            (errno == EINVAL && flags != 0 && rename(path_.c_str(), target.c_str()) == 0);
        if (!renamed) return false;
        keep();
        Descriptor(directoryOf(target), O_RDONLY | O_DIRECTORY).sync();
        return true;
    }

private:
    static std::string unusedPathIn(std::string_view directory) {
        const std::string stem = joinPath(directory, ".kelm-" + std::to_string(getpid()) + "-");
        int number = 0;
        while (fileExists(stem + std::to_string(number))) {
            ++number;
        }
        return stem + std::to_string(number);
    }

    std::string descriptorPath() const {
        return "/proc/self/fd/" + std::to_string(file_->number());
    }

    std::string path_;
    std::optional<Descriptor> file_;
    bool removes_ = false;
};

/// Adds pieces until the bytes have reached the size. False once the source has ended.
bool gather(const ContentSource& source, std::string& bytes, std::size_t size) {
    while (bytes.size() < size) {
        const std::string_view piece = source();
        if (piece.empty()) return false;
        bytes += piece;
    }
    return true;
}

std::string gatherAll(const ContentSource& source) {
    std::string bytes;
    gather(source, bytes, std::numeric_limits<std::size_t>::max());
    return bytes;
}

bool writeAll(Descriptor& file, const ContentSource& source) {
    constexpr std::size_t blockSize = 256 * 1024;
    std::string block;
    for (bool more = true; more; block.clear()) {
        more = gather(source, block, blockSize);
        if (!file.write(block)) return false;
    }
    return true;
}

/// Where the links lead, even when nothing is there yet. The host has seen that they do end.
std::string followLinks(std::string_view path) {
    constexpr int mostLinks = 64;
    fs::path target = isAbsolutePath(path) ? std::string(path) : joinPath(".", path);
    std::error_code ignored;
    for (int links = 0; links < mostLinks && fs::is_symlink(target, ignored); ++links) {
        target = target.parent_path() / fs::read_symlink(target, ignored);
    }
    return target;
}

/// Access lists and labels are extended attributes.
bool copyAttributes(const std::string& from, const Descriptor& to) {
    std::string names(XATTR_LIST_MAX, '\0');
    std::string value(XATTR_SIZE_MAX, '\0');
    const char* end =
        names.data() + std::max(listxattr(from.c_str(), names.data(), names.size()), ssize_t{0});
    for (const char* name = names.data(); name < end; name += std::strlen(name) + 1) {
        const ssize_t size = getxattr(from.c_str(), name, value.data(), value.size());
        if (size < 0 || fsetxattr(to.number(), name, value.data(), size, 0) != 0) return false;
    }
    return true;
}

/// Opening does not wait, or a pipe put in the file's place meanwhile would stop the editor for
/// good. What was opened must be the file that was looked at.
bool isTheFileLookedAt(const Descriptor& file, const struct stat& old) {
    struct stat opened;
    return file && fstat(file.number(), &opened) == 0 && S_ISREG(opened.st_mode) &&
           opened.st_dev == old.st_dev && opened.st_ino == old.st_ino &&
           fcntl(file.number(), F_SETFL, 0) == 0;
}

std::optional<std::string> readAll(const Descriptor& file) {
    std::string contents;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = pread(file.number(), block.data(), block.size(), contents.size());
        if (count == 0) return contents;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(block.data(), count);
    }
}

bool overwrite(Descriptor& file, std::string_view contents) {
    return lseek(file.number(), 0, SEEK_SET) == 0 && file.write(contents) &&
           ftruncate(file.number(), contents.size()) == 0 && file.sync();
}

bool overwriteInPlace(const std::string& path, const struct stat& old, std::string_view contents) {
    Descriptor file(path, O_RDWR | O_NONBLOCK);
    if (!isTheFileLookedAt(file, old)) return false;
    const auto oldContents = readAll(file);
    if (!oldContents) return false;

    std::optional<TemporaryFile> aside(std::in_place, directoryOf(path), privateMode);
    for (const std::string& place : temporaryDirectories()) {
        if (aside->file()) break;
        aside.emplace(place, privateMode);
    }
    if (!aside->file() || !aside->file().write(*oldContents) || !aside->finish()) return false;

    if (overwrite(file, contents) && file.close()) return true;
    if (overwrite(file, *oldContents)) {
        const timespec times[] = {old.st_atim, old.st_mtim};
        futimens(file.number(), times);
    } else {
        aside->keep();  // It is the only whole copy now.
    }
    return false;
}

bool replaceRegularFile(const std::string& path, const struct stat& old,
                        const ContentSource& source) {
    TemporaryFile sibling(directoryOf(path), privateMode);
    Descriptor& file = sibling.file();
    const bool canStandIn = old.st_nlink == 1 && file &&
                            fchown(file.number(), old.st_uid, old.st_gid) == 0 &&
                            copyAttributes(path, file);
    if (!canStandIn) return overwriteInPlace(path, old, gatherAll(source));

    if (!writeAll(file, source)) return false;
    // The mode comes last, because writing takes away the set-user and set-group bits.
    const bool hasMode = fchmod(file.number(), old.st_mode & ALLPERMS) == 0;
    if (!sibling.finish()) return false;
    if (hasMode && sibling.renameTo(path)) return true;

    // A file that is itself a mount point, for one, cannot be renamed over.
    const auto contents = readFile(sibling.path());
    return contents && overwriteInPlace(path, old, *contents);
}

/// Private when either the name or the place where its links lead lies in the private directory.
bool createFile(const std::string& name, const ContentSource& source) {
    const std::string path = followLinks(name);
    const bool isPrivate = liesInPrivateDirectory(name) || liesInPrivateDirectory(path);
    TemporaryFile sibling(directoryOf(path), isPrivate ? privateMode : ordinaryMode);
    Descriptor& file = sibling.file();
    return file && writeAll(file, source) && sibling.finish() &&
           sibling.renameTo(path, RENAME_NOREPLACE);
}

}  // namespace

bool replaceFile(std::string_view path, const ContentSource& source) {
    const std::string name = hostPath(path);
    if (name.empty()) return false;
    struct stat old;
    if (stat(name.c_str(), &old) != 0) return errno == ENOENT && createFile(name, source);
    if (!S_ISREG(old.st_mode)) return false;
    if (faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return replaceRegularFile(followLinks(name), old, source);
}

bool replaceFile(std::string_view path, std::string_view contents) {
    return replaceFile(path, [&] { return std::exchange(contents, {}); });
}

bool createFreshFile(std::string_view path, std::string_view contents) {
    removeFile(path);
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, privateMode);
    if (!file) return false;
    if (file.write(contents) && file.close()) return true;
    removeFile(path);
    return false;
}

}  // namespace kelm
