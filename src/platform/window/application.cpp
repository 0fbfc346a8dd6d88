#include "platform/window/application.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QLibraryInfo>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics/qt_geometry.h"
#include "platform/system/environment.h"
#include "platform/window/application_peer.h"
#include "platform/window/display_name.h"
#include "platform/window/look.h"

namespace kelm {
namespace {

/// What `chooseDesktop` chose; empty leaves it to Qt. It goes to Qt as a switch rather than through
/// the environment, which the programs that the editor starts would inherit.
std::string chosenPlatform;

/// The display that the chosen platform shows on; empty for one that shows windows to nobody.
std::string chosenDisplay;

/// The line that the process ends with when Qt finds no display after all, and what goes first.
std::string noDisplayLine;
std::function<void()> abandonStart;

constexpr unsigned helperStackSize = 256 * 1024;

bool canReachXDisplay() {
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(server) == 0;
    xcb_disconnect(server);
    return reached;
}

/// A compositor listens on its socket, which a Wayland platform cannot start without.
bool canReachWaylandDisplay() {
    const std::string path = waylandSocket(environmentVariable("WAYLAND_DISPLAY"),
                                           environmentVariable("XDG_RUNTIME_DIR"));
    sockaddr_un address{.sun_family = AF_UNIX};
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const int compositor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached =
        compositor >= 0 &&
        connect(compositor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (compositor >= 0) close(compositor);
    return reached;
}

/// The editor does not bring Qt's Wayland platform along, but serves on one that is installed.
bool hasWaylandPlatform() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty();
}

/// The frame buffer that Qt's platform of that name draws on: an "fb=" option, else the first.
std::string frameBufferOf(std::string_view platform) {
    constexpr std::string_view option = ":fb=";
    if (const std::size_t at = platform.find(option); at != platform.npos) {
        const std::string_view rest = platform.substr(at + option.size());
        return std::string(rest.substr(0, rest.find(':')));
    }
    return "/dev/fb0";
}

/// Qt does not end in order where it cannot open the frame buffer.
bool canOpenFrameBuffer(std::string_view platform) {
    if (!environmentVariable("QT_QPA_FB_DRM").empty()) return true;
    const int buffer = open(frameBufferOf(platform).c_str(), O_RDWR | O_CLOEXEC);
    if (buffer >= 0) close(buffer);
    return buffer >= 0;
}

/// Whether Qt's platform of this name, options after a colon, would find its display. Those that
/// need none, or that the editor does not know, are left to Qt.
bool canReachDisplayOf(std::string_view platform) {
    if (platform.starts_with("xcb")) return canReachXDisplay();
    if (platform.starts_with("wayland")) return canReachWaylandDisplay();
    if (platform.starts_with("linuxfb")) return canOpenFrameBuffer(platform);
    return true;
}

/// What Qt's platform of this name shows on, by the name of `display_name.h`.
std::string displayOf(std::string_view platform) {
    if (platform.starts_with("xcb")) return xDisplayName(environmentVariable("DISPLAY"));
    if (platform.starts_with("wayland")) {
        return "wayland " + waylandSocket(environmentVariable("WAYLAND_DISPLAY"),
                                          environmentVariable("XDG_RUNTIME_DIR"));
    }
    if (platform.starts_with("linuxfb")) return "framebuffer " + frameBufferOf(platform);
    return "";
}

/// Qt aborts when no platform of those it tries can start, after warnings of its own. While it
/// starts, the editor holds those back and ends with its one line instead.
std::vector<std::string> heldWarnings;

void holdWarningsOfStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (abandonStart) abandonStart();
        std::fprintf(stderr, "%s\n", noDisplayLine.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldWarnings.push_back(qFormatLogMessage(type, context, text).toStdString());
}

/// The command line is the editor's alone: Qt would take "-style" for one of its own switches. Qt
/// keeps the words, and takes its own out of them.
std::unique_ptr<QApplication> connectToDesktop(std::function<void()> abandon) {
    using Words = std::array<char*, 4>;
    static char name[] = "kelm";
    static char platformSwitch[] = "-platform";
    static std::string platform;
    static Words arguments;
    static int count;
    platform = chosenPlatform;
    arguments = platform.empty() ? Words{name} : Words{name, platformSwitch, platform.data()};
    count = platform.empty() ? 1 : 3;

    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    abandonStart = std::move(abandon);
    const QtMessageHandler usual = qInstallMessageHandler(holdWarningsOfStart);
    auto host = std::make_unique<QApplication>(count, arguments.data());
    qInstallMessageHandler(usual);
    abandonStart = nullptr;
    for (const std::string& warning : std::exchange(heldWarnings, {})) {
        std::fprintf(stderr, "%s\n", warning.c_str());
    }
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt paints large areas on helper threads, and waits for a helper that could not start. With
    // little memory left, a stack of the usual size may be more than there is room for.
    QThreadPool::globalInstance()->setStackSize(helperStackSize);

    // Qt's file dialog would leave a file of its own among the settings of other programs.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");

    // Qt has just taken on the user's locale, but numbers in files must not depend on that.
    std::setlocale(LC_NUMERIC, "C");
    return host;
}

bool isBusy() {
    return Application::Peer::current->nesting > 0 || QThread::currentThread()->loopLevel() > 0 ||
           QApplication::activeModalWidget();
}

void wakeLoop() {
    QAbstractEventDispatcher::instance()->wakeUp();
}

}  // namespace

Application::Peer::Peer(std::function<void()> abandon)
    : host(connectToDesktop(std::move(abandon))) {
    current = this;
    applyClassicLook();
    host->installEventFilter(&input);
    host->installEventFilter(&dialogHelp);
    host->installEventFilter(&menuLeaveKeys);
    host->installEventFilter(&nestedDialogs);
}

Application::Peer::~Peer() {
    input.setKeyFilter({});
    posted.clear();
    deleteRetiredWidgets();
    current = nullptr;
}

void Application::Peer::post(Posted entry) {
    posted.push_back(std::move(entry));
    wakeLoop();
}

bool Application::Peer::runPosted() {
    bool ranAny = false;
    while (!posted.empty() && !quitting && !isBusy()) {
        if (QApplication::activePopupWidget() && !posted.front().isKey) break;
        const auto call = std::move(posted.front().call);
        posted.pop_front();
        const Nesting scope;
        call();
        ranAny = true;
    }
    return ranAny;
}

bool Application::Peer::runPostedKey() {
    const auto key = std::ranges::find_if(posted, &Posted::isKey);
    if (key == posted.end()) return false;
    const auto call = std::move(key->call);
    posted.erase(key);
    call();
    return true;
}

void Application::Peer::deleteRetiredWidgets() {
    for (const auto& widget : std::exchange(retiredWidgets, {})) {
        delete widget.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Application::Application(std::function<void()> abandon)
    : peer_(std::make_unique<Peer>(std::move(abandon))) {}

Application::~Application() = default;

void Application::waitAndDispatch() {
    const bool maySleep = !peer_->runPosted() && !peer_->quitting;
    QCoreApplication::processEvents(maySleep ? QEventLoop::WaitForMoreEvents
                                             : QEventLoop::AllEvents);
    peer_->runPosted();
    if (!isLoopNested()) peer_->deleteRetiredWidgets();
}

void Application::runIdleQueue() {
    if (peer_->posted.empty()) peer_->idle.raise();
}

Connection Application::addIdleHook(std::function<void()> hook) {
    return peer_->idle.connect(std::move(hook));
}

void Application::setKeyFilter(KeyFilter filter) {
    peer_->input.setKeyFilter(std::move(filter));
}

void Application::quit() {
    peer_->quitting = true;
    wakeLoop();
}

bool Application::isQuitting() const {
    return peer_->quitting;
}

bool chooseDesktop(std::string_view noDisplay) {
    noDisplayLine = noDisplay;
    chosenPlatform.clear();
    chosenDisplay.clear();
    // The user's platform may name others to fall back on: "wayland;xcb".
    if (const std::string named = environmentVariable("QT_QPA_PLATFORM"); !named.empty()) {
        for (std::string_view rest = named;;) {
            const std::size_t end = rest.find(';');
            if (const std::string_view platform = rest.substr(0, end);
                canReachDisplayOf(platform)) {
                chosenDisplay = displayOf(platform);
                return true;
            }
            if (end == rest.npos) return false;
            rest.remove_prefix(end + 1);
        }
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && canReachXDisplay()) {
        chosenPlatform = "xcb";
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && hasWaylandPlatform() &&
               canReachWaylandDisplay()) {
        chosenPlatform = "wayland";
    }
    chosenDisplay = displayOf(chosenPlatform);
    return !chosenPlatform.empty();
}

std::string desktopDisplay() {
    return chosenDisplay;
}

bool pumpWaitingMessages() {
    if (!Application::Peer::current) return false;
    const Nesting nesting;
    QCoreApplication::processEvents();
    return Application::Peer::current->quitting;
}

bool isLoopNested() {
    return Application::Peer::current && (isBusy() || QApplication::activePopupWidget());
}

void postCall(std::function<void()> call) {
    if (Application::Peer::current) Application::Peer::current->post({std::move(call)});
}

Rect desktopRect(std::optional<Rect> window) {
    const QScreen* screen = window ? QGuiApplication::screenAt(toQt(*window).center()) : nullptr;
    return fromQt((screen ? screen : QGuiApplication::primaryScreen())->availableGeometry());
}

}  // namespace kelm
