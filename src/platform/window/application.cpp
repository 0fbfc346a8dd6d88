#include "platform/window/application.h"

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
#include <string>

#include "platform/graphics/qt_geometry.h"
#include "platform/window/application_peer.h"
#include "platform/window/look.h"

namespace kelm {
namespace {

/// What `chooseDesktop` chose; empty leaves it to Qt. It goes to Qt as a switch rather than through
/// the environment, which the programs that the editor starts would inherit.
std::string chosenPlatform;

constexpr unsigned helperStackSize = 256 * 1024;

bool canReachXDisplay() {
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(server) == 0;
    xcb_disconnect(server);
    return reached;
}

/// The editor does not bring Qt's Wayland platform along, but serves on one that is installed.
bool hasWaylandPlatform() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty();
}

/// The command line is the editor's alone: Qt would take "-style" for one of its own switches. Qt
/// keeps the words, and takes its own out of them.
std::unique_ptr<QApplication> connectToDesktop() {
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
    auto host = std::make_unique<QApplication>(count, arguments.data());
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

Application::Peer::Peer() : host(connectToDesktop()) {
    current = this;
    applyClassicLook();
    host->installEventFilter(&input);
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

Application::Application() : peer_(std::make_unique<Peer>()) {}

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

bool chooseDesktop() {
    chosenPlatform.clear();
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && canReachXDisplay()) {
        chosenPlatform = "xcb";
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && hasWaylandPlatform()) {
        chosenPlatform = "wayland";
    }
    return !chosenPlatform.empty();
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
