#include "platform/window/ending_rescue.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <tuple>

namespace kelm {
namespace {

constexpr std::array endingSignals{SIGHUP, SIGTERM, SIGINT};

/// What Qt writes just before it ends the process because its display has gone away. Qt 6.4 then
/// leaves at once, without returning to the loop.
constexpr std::array lostDisplayLines{
    std::string_view("The X11 connection broke ("),
    std::string_view("The Wayland connection "),
};

/// The rescue that is armed, and the process that it belongs to: a child between fork and exec
/// still has the handler, but none of the editor's work.
EndingRescue::Peer* armed = nullptr;
pid_t rescuingProcess = 0;

/// The signal handler's end of the pipe that wakes the loop.
int signalNote = -1;

void noteSignal(int signal) {
    if (getpid() != rescuingProcess) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    const int savedError = errno;
    const auto number = static_cast<unsigned char>(signal);
    std::ignore = write(signalNote, &number, 1);
    errno = savedError;
}

void rescueOnce();

QtMessageHandler earlierMessageHandler = nullptr;

void watchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    earlierMessageHandler(type, context, text);
    if (type != QtWarningMsg && type != QtFatalMsg) return;
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
    const std::string line = text.toStdString();
    for (const std::string_view lost : lostDisplayLines) {
        if (line.starts_with(lost)) rescueOnce();
    }
}

/// Anything else that ends the process from inside the loop, with the work still in memory: Xlib,
/// for one, ends it so when it is the first to find the connection broken.
void rescueAtExit() {
    if (getpid() == rescuingProcess) rescueOnce();
}

/// Ends the process as the signal would have ended it, had nobody caught it.
[[noreturn]] void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace

struct EndingRescue::Peer {
    explicit Peer(std::function<void()> call) : rescue(std::move(call)) {
        if (pipe2(pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
        signalNote = pipe[1];
        notifier.emplace(pipe[0], QSocketNotifier::Read);
        QObject::connect(&*notifier, &QSocketNotifier::activated, [this] { onSignal(); });

        struct sigaction noting = {};
        noting.sa_handler = noteSignal;
        // Blocking calls go on; a second signal of the kind finds the usual action in place.
        noting.sa_flags = SA_RESTART | SA_RESETHAND;
        sigemptyset(&noting.sa_mask);
        for (std::size_t at = 0; at < endingSignals.size(); ++at) {
            sigaction(endingSignals[at], nullptr, &earlier[at]);
            if (earlier[at].sa_handler != SIG_IGN) sigaction(endingSignals[at], &noting, nullptr);
        }
    }

    ~Peer() {
        for (std::size_t at = 0; at < endingSignals.size(); ++at) {
            sigaction(endingSignals[at], &earlier[at], nullptr);
        }
        notifier.reset();
        signalNote = -1;
        for (const int end : pipe) {
            if (end >= 0) close(end);
        }
    }

    void onSignal() {
        unsigned char number = 0;
        if (read(pipe[0], &number, 1) != 1) return;
        rescueOnce();
        endBy(number);
    }

    std::function<void()> rescue;
    std::array<int, 2> pipe{-1, -1};
    std::optional<QSocketNotifier> notifier;
    std::array<struct sigaction, endingSignals.size()> earlier{};
};

namespace {

void rescueOnce() {
    if (EndingRescue::Peer* peer = std::exchange(armed, nullptr)) peer->rescue();
}

}  // namespace

EndingRescue::EndingRescue(std::function<void()> rescue)
    : peer_(std::make_unique<Peer>(std::move(rescue))) {
    static const bool atExitHooked = std::atexit(rescueAtExit) == 0;
    std::ignore = atExitHooked;
    armed = peer_.get();
    rescuingProcess = getpid();
    earlierMessageHandler = qInstallMessageHandler(watchForLostDisplay);
}

EndingRescue::~EndingRescue() {
    qInstallMessageHandler(earlierMessageHandler);
    armed = nullptr;
}

}  // namespace kelm
