/*
 * Turns Qt's events into calls on the FrameWindow and actions on its child area. A filter on the
 * whole application sees widget events before their receivers do, and sorts them into keys, clicks
 * and events of the frame itself. Closing, dropped files and changes of activation are posted, so
 * the frame's answer runs from the loop and not in the middle of Qt's delivery; placement is
 * reported directly. Once a close is accepted, `closed` makes the filter ignore whatever still
 * arrives.
 */
#include "platform/window/frame_peer.h"

#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QSessionManager>

#include "platform/window/application_peer.h"
#include "platform/window/dialog_help.h"
#include "platform/window/qt_keys.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

constexpr std::chrono::milliseconds placementSettlingTime{150};

std::vector<std::string> filesIn(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) continue;
        // Decoding the bytes by hand keeps file names that are not valid UTF-8: "%FF" becomes the
        // one byte 0xFF, and "a%20b" becomes "a b".
        const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
        paths.push_back(QByteArray::fromPercentEncoding(encoded).toStdString());
    }
    return paths;
}

}  // namespace

FramePeer::FramePeer()
    : WindowPeer(new QMainWindow), rows(new QVBoxLayout), columns(new QHBoxLayout) {
    mainWindow().setCentralWidget(new QWidget);
    client()->setLayout(rows);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    // The stretch of 1, here and for the child area, gives spare room to the middle; docked panes
    // are inserted around it with a fixed thickness.
    rows->addLayout(columns, 1);
    columns->addWidget(children.widget(), 1);
    widget->setAcceptDrops(true);

    childrenChanged_ = children.changed.connect([this] { showTitle(); });
    placementSettling_.setSingleShot(true);
    connect(&placementSettling_, &QTimer::timeout, this, [this] { notePlacement(false); });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // With a nested loop running, the session's end is refused without asking the frame.
        // Otherwise the frame is asked only if the session allows interaction; if it does not,
        // nothing is cancelled.
        if (isLoopNested() || (session.allowsInteraction() && !frame().onQueryEndSession())) {
            session.cancel();
        }
    });
    Application::Peer::current->input.setFrame(*widget);
    // While this answers true, the router leaves keys to Qt and does not offer them to the key
    // filter.
    Application::Peer::current->input.setMenuBarHolding([this] { return menuBarHoldsKeys(); });
    userActed_ = Application::Peer::current->input.userActed.connect(
        [this] { frame().userActed.raise(UserAct::Input); });
    qApp->installEventFilter(this);
    DialogHelpKey::setAnswer(*widget, [peer = QPointer(this)] {
        if (peer && peer->window && !peer->closed) peer->frame().onBoxHelp();
        return true;
    });
}

void FramePeer::showTitle() {
    QString caption = captionToQt(title);
    // A frame titled "Editor" with a maximised child "a.txt" shows "Editor - [a.txt]".
    if (children.isMaximized()) caption += " - [" + captionToQt(children.active()->title) + "]";
    widget->setWindowTitle(caption);
}

void FramePeer::takeFocus() {
    WindowPeer::takeFocus();
    children.assertActive();
}

bool FramePeer::eventFilter(QObject* receiver, QEvent* event) {
    if (!receiver->isWidgetType() || !window || closed) return false;
    const auto& target = static_cast<QWidget&>(*receiver);
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Keys typed in a dialog have another top-level window and are left to it.
            if (target.window() != widget) return false;
            const auto& key = static_cast<QKeyEvent&>(*event);
            return (&target == mainWindow().menuBar() && handleMenuBarKey(key)) ||
                   handleUnboundKey(keyEventOf(key).stroke);
        }
        case QEvent::KeyRelease:
            return &target == mainWindow().menuBar() &&
                   handleMenuBarKey(static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
            // Clicks are only watched: returning false lets the widget under the pointer have them
            // as usual.
            noteClick(target);
            children.activateChildAround(target);
            return false;
        default: return &target == widget && handleFrameEvent(*event);
    }
}

bool FramePeer::handleFrameEvent(QEvent& event) {
    switch (event.type()) {
        case QEvent::Close:
            // Ignoring the event keeps Qt from hiding the window before the frame has been asked;
            // the posted request hides it if onClose agrees.
            event.ignore();
            requestClose();
            return true;
        case QEvent::WindowTitleChange:
            // Qt's maximised children write titles of their own, and leave them behind.
            showTitle();
            return true;
        case QEvent::ActivationChange:
            // A bar whose title went out as the frame was left must not keep the keys on return.
            if (widget->isActiveWindow()) {
                // Called for its side effect, taking the keys from a bar with nothing lit; the
                // answer is dropped.
                QTimer::singleShot(0, this, [this] { menuBarHoldsKeys(); });
            }
            // The state is captured now, so leaving and returning before the calls run still
            // raises both values.
            post([active = widget->isActiveWindow()](FrameWindow& frame) {
                frame.activationChanged.raise(active);
            });
            return false;
        case QEvent::Move:
        case QEvent::Resize: notePlacement(event.spontaneous()); return false;
        case QEvent::WindowStateChange: notePlacement(false); return false;
        case QEvent::DragEnter:
        case QEvent::Drop: acceptDrop(static_cast<QDropEvent&>(event)); return true;
        default: return false;
    }
}

bool FramePeer::handleUnboundKey(KeyStroke stroke) {
    const auto [key, shiftState] = stroke;
    if (shiftState == ShiftState::Alt) return openMenuWithMnemonic(key);
    if (stroke == KeyStroke{functionKey(10)} && !menuBar.empty()) {
        selectMenuBar();
        return true;
    }
    // From here on Control must be held without Alt. Shift does not matter to F4, but reverses the
    // direction for F6 and Tab: Ctrl+Tab goes to the next child, Ctrl+Shift+Tab to the previous
    // one.
    if (!holds(shiftState, ShiftState::Control) || holds(shiftState, ShiftState::Alt)) return false;
    if (key == functionKey(4) && children.active()) {
        children.active()->requestClose();
        return true;
    }
    if (key != functionKey(6) && key != Key::Tab) return false;
    children.activateNeighbour(holds(shiftState, ShiftState::Shift) ? -1 : 1);
    return true;
}

/// The desktop may report a maximised window's size before it reports that it is maximised, so
/// its moves are passed on when they have come to rest.
void FramePeer::notePlacement(bool byDesktop) {
    // Each report restarts the single-shot timer, so moves arriving 20 ms apart give one call of
    // onPlacementChanged, 150 ms after the last.
    if (byDesktop) return placementSettling_.start(placementSettlingTime);
    // Whatever was still settling is covered by the report made now, and must not follow as a
    // second one.
    placementSettling_.stop();
    if (widget->isVisible()) frame().onPlacementChanged();
}

void FramePeer::acceptDrop(QDropEvent& event) const {
    const auto paths = filesIn(*event.mimeData());
    if (paths.empty()) return event.ignore();

    // The source must never take it for a move, and delete the files.
    event.setDropAction(Qt::CopyAction);
    event.accept();
    // Accepting is all that DragEnter needs; the paths are handed over on the drop itself.
    if (event.type() == QEvent::Drop) {
        post([paths](FrameWindow& frame) { frame.onDropFiles(paths); });
    }
}

void FramePeer::post(std::function<void(FrameWindow&)> call) const {
    postCall([target = WeakRef(&frame()), call = std::move(call)] {
        if (target) call(*target.get());
    });
}

void FramePeer::requestClose() {
    post([this](FrameWindow& frame) {
        // A move made less than 150 ms before closing is still waiting for the timer. It has to be
        // reported before the window is hidden, since notePlacement passes over a window that is
        // not visible.
        if (placementSettling_.isActive()) notePlacement(false);
        if (!frame.onClose()) return;
        closed = true;
        widget->hide();
    });
}

}  // namespace kelm
