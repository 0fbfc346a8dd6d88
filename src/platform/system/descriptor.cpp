/*
 * Opens, writes, syncs and closes a file by system calls, keeping its number in number_, where a
 * negative one means that nothing is open.
 */
#include "platform/system/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace kelm {
namespace {

/// Turns a signal that would end the editor into a plain failure of the call that raised it.
class IgnoredSignal {
public:
    explicit IgnoredSignal(int signal) : signal_(signal) {
        // A signal's handling belongs to the whole process, so the former one is kept in saved_
        // and put back by the destructor.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(signal_, &ignore, &saved_);
    }
    ~IgnoredSignal() { sigaction(signal_, &saved_, nullptr); }
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;

private:
    int signal_;
    struct sigaction saved_ = {};
};

}  // namespace

std::string hostPath(std::string_view path) {
    return std::string(path.find('\0') == std::string_view::npos ? path : "");
}

Descriptor::Descriptor(std::string_view path, int flags, unsigned mode)
    : number_(::open(hostPath(path).c_str(), flags | O_CLOEXEC | O_NOCTTY, mode)) {}

bool Descriptor::write(std::string_view bytes) {
    const IgnoredSignal fileTooLarge(SIGXFSZ);
    const IgnoredSignal readerGone(SIGPIPE);
    while (!bytes.empty()) {
        const ssize_t written = ::write(number_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // The host may take a part: when 4 of 10 bytes went out, the next round sends the other 6.
        bytes.remove_prefix(written);
    }
    return true;
}

bool Descriptor::sync() {
    // EINVAL means that the file cannot be synced, as with a pipe, and is no failure.
    return fsync(number_) == 0 || errno == EINVAL;
}

bool Descriptor::close() {
    // The number is given up before the result is known, so the destructor cannot close it a
    // second time.
    return number_ >= 0 && ::close(std::exchange(number_, -1)) == 0;
}

}  // namespace kelm
