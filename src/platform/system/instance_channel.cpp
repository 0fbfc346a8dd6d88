#include "platform/system/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/system/clock.h"
#include "platform/system/environment.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr std::string_view broadcastWord = "BROADCAST";

/// The other instance may have its atom and be just about to listen.
constexpr int connectAttempts = 20;
constexpr Milliseconds connectPause{10};
constexpr Milliseconds answerTimeout{5000};

/// A marker may be removed each time between opening and locking it, though hardly ever twice.
constexpr int lockAttempts = 8;

constexpr std::string_view socketSuffix = ".socket";

/// Takes the first word, and the blank after it, off the text.
std::string_view takeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '%': result += "%25"; break;
            case '\n': result += "%0A"; break;
            case '\r': result += "%0D"; break;
            default: result += c;
        }
    }
    return result;
}

std::string unescaped(std::string_view text) {
    constexpr std::size_t escapeLength = 3;
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape =
            text.size() >= escapeLength && text[0] == '%' &&
            std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr == &text[2] + 1 && byte != 0;
        result += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? escapeLength : 1);
    }
    return result;
}

bool isPrivateDirectory(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// Empty when someone else has taken the name.
std::string meetingDirectory() {
    const std::string runtime = environmentVariable("XDG_RUNTIME_DIR");
    const std::string directory = isPrivateDirectory(runtime)
                                      ? joinPath(runtime, "kelm")
                                      : joinPath(P_tmpdir, "kelm-" + std::to_string(geteuid()));
    mkdir(directory.c_str(), S_IRWXU);
    return isPrivateDirectory(directory) ? directory : "";
}

/// A short name for a home and a display, the same by whichever links the home is reached: a
/// socket's path has little room.
std::string tagOf(std::string_view home, std::string_view display) {
    std::error_code ignored;
    const std::string canonical = std::filesystem::weakly_canonical(home, ignored);
    return std::to_string(std::hash<std::string>{}(canonical + '\n' + std::string(display)));
}

/// Whether the path still names the file that is open: its holder removes a marker at the end,
/// and a lock taken on one removed meanwhile marks nobody.
bool isStillThere(int descriptor, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return fstat(descriptor, &open) == 0 && lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

/// The descriptor of the marker at that path, locked; -1 while somebody else holds it.
int lockMarker(const std::string& path, int flags) {
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
        const int marker =
            open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | flags, S_IRUSR | S_IWUSR);
        if (marker < 0) return -1;
        if (flock(marker, LOCK_EX | LOCK_NB) != 0) {
            close(marker);
            return -1;
        }
        if (isStillThere(marker, path)) return marker;
        close(marker);
    }
    return -1;
}

/// Removes a marker, and the socket beside it, while its lock is held.
void removeMarker(int marker, const std::string& markerPath, const std::string& socketPath) {
    unlink(socketPath.c_str());
    unlink(markerPath.c_str());
    close(marker);
}

/// Clears what editors that are gone, crashed ones too, left in the meeting directory: a marker
/// whose lock nobody holds.
void clearMarkersOfTheGone(const std::string& directory, std::string_view suffix) {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(directory, failed)) {
        const std::string path = entry.path().string();
        if (!path.ends_with(suffix)) continue;
        const int marker = lockMarker(path, 0);
        if (marker >= 0) {
            const std::string stem = path.substr(0, path.size() - suffix.size());
            removeMarker(marker, path, stem + std::string(socketSuffix));
        }
    }
}

/// Binds or connects a new socket. Gives -1 when that fails.
int openSocket(const std::string& path, int (*attach)(int, const sockaddr*, socklen_t)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    if (path.empty() || path.size() >= sizeof address.sun_path) return -1;
    path.copy(address.sun_path, path.size());

    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) return -1;
    if (attach(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        return descriptor;
    }
    close(descriptor);
    return -1;
}

bool isSameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

bool isAcknowledged(int connection, std::string_view line) {
    if (send(connection, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line)) return false;
    pollfd answer{.fd = connection, .events = POLLIN};
    poll(&answer, 1, answerTimeout.count());

    // From here on an answer cannot be sent, so exactly one of the two instances acts.
    shutdown(connection, SHUT_RD);
    std::string word(acknowledgeWord.size(), '\0');
    return recv(connection, word.data(), word.size(), 0) > 0 && word == acknowledgeWord;
}

}  // namespace

std::optional<InstanceRequest> InstanceRequest::parse(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find('\0') != std::string_view::npos) return std::nullopt;

    const std::string_view verb = takeWord(line);
    if (verb == terminateWord) return InstanceRequest{Kind::Terminate};
    if (verb == "EXECUTE") return InstanceRequest{Kind::Execute, {}, std::string(line)};

    const std::string name(takeWord(line));
    if (verb == "INITIATE") return InstanceRequest{Kind::Initiate, name, std::string(line)};
    if (verb == broadcastWord) return InstanceRequest{Kind::Broadcast, name, unescaped(line)};
    return std::nullopt;
}

InstanceChannel::InstanceChannel(std::string_view home, std::string_view atom,
                                 std::string_view display)
    : linkPath_(joinPath(home, "Kelm.socket")), markerSuffix_("." + std::string(atom)) {
    directory_ = meetingDirectory();
    if (directory_.empty()) return;
    const std::string stem = joinPath(directory_, tagOf(home, display));
    lockPath_ = stem + markerSuffix_;
    socketPath_ = stem + std::string(socketSuffix);
}

InstanceChannel::~InstanceChannel() {
    deleteAtom();
}

bool InstanceChannel::addAtom() {
    if (listener_ >= 0) return true;
    if (lockPath_.empty()) return false;
    lock_ = lockMarker(lockPath_, O_CREAT);
    if (lock_ < 0) return false;

    // What lies here was left by an instance that did not end in order.
    unlink(socketPath_.c_str());
    listener_ = openSocket(socketPath_, bind);
    if (listener_ < 0 || listen(listener_, SOMAXCONN) != 0) {
        deleteAtom();
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(linkPath_, ignored);
    std::filesystem::create_symlink(socketPath_, linkPath_, ignored);
    clearMarkersOfTheGone(directory_, markerSuffix_);
    return true;
}

void InstanceChannel::deleteAtom() {
    if (lock_ < 0) return;
    // An editor of this home on another display may have put its own link in place since.
    std::error_code unreadable;
    if (std::filesystem::read_symlink(linkPath_, unreadable) == socketPath_) {
        unlink(linkPath_.c_str());
    }
    if (listener_ >= 0) close(std::exchange(listener_, -1));
    removeMarker(std::exchange(lock_, -1), lockPath_, socketPath_);
}

std::optional<int> InstanceChannel::listener() const {
    return listener_ < 0 ? std::nullopt : std::optional(listener_);
}

InstanceChannel::Accepted InstanceChannel::accept() const {
    for (;;) {
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection >= 0 && isSameUser(connection)) return {connection};
        if (connection >= 0) {
            close(connection);
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return {std::nullopt, errno != EAGAIN && errno != EWOULDBLOCK};
        }
    }
}

bool InstanceChannel::broadcast(std::string_view message, std::string_view text) const {
    int connection = openSocket(socketPath_, connect);
    for (int attempt = 1; connection < 0 && attempt < connectAttempts; ++attempt) {
        std::this_thread::sleep_for(connectPause);
        connection = openSocket(socketPath_, connect);
    }
    if (connection < 0) return false;

    const std::string line =
        std::string(broadcastWord) + ' ' + std::string(message) + ' ' + escaped(text) + '\n';
    const bool acknowledged = isSameUser(connection) && isAcknowledged(connection, line);
    close(connection);
    return acknowledged;
}

}  // namespace kelm
