#include "platform/window/input_router.h"

#include <QApplication>

#include "platform/window/application_peer.h"
#include "platform/window/qt_keys.h"

namespace kelm {

bool InputRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (!receiver->isWindowType() || event == resentEvent_) return false;
    watchOpeningDialog(static_cast<QWindow&>(*receiver), event->type());
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // No shortcut of Qt's may take a key before the filter has seen it.
            if (!isForFrame(receiver)) return false;
            event->accept();
            return true;
        case QEvent::KeyPress:
            noteAct(receiver);
            return routeKey(static_cast<QWindow*>(receiver), static_cast<QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            return routeKey(static_cast<QWindow*>(receiver), static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            noteAct(receiver);
            return isForFrame(receiver) && routeMouse(*event);
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel: return isForFrame(receiver) && routeMouse(*event);
        case QEvent::FocusOut:
            keysDown_.clear();
            releaseOfferedKeys();
            return false;
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked: refreshWaitCursor(); return false;
        default: return false;
    }
}

bool InputRouter::isForFrame(const QObject* receiver) const {
    return frame_ && receiver == frame_->windowHandle() && !QApplication::activePopupWidget();
}

/// Answering a box, or working in a dialog, is not acting in the frame: a box that opens by itself,
/// as at start-up, is closed without a look at the frame.
void InputRouter::noteAct(const QObject* receiver) {
    if (frame_ && receiver == frame_->windowHandle()) userActed.raise();
}

/// The desktop takes a moment to hand the keyboard back to the frame.
bool InputRouter::isEndedDialog(const QWindow* window) const {
    return !window->isVisible() && isForFrame(window->transientParent());
}

bool InputRouter::routeKey(const QWindow* receiver, QKeyEvent& event) {
    const KeyEvent key = keyEventOf(event);
    if (key.pressed) {
        keysDown_.insert(key.stroke.keyCode);
    } else if (key.autoRepeat) {
        return false;
    } else {
        keysDown_.erase(key.stroke.keyCode);
    }

    if (isEndedDialog(receiver)) {
        holdBack(event);
        return true;
    }
    if (!isForFrame(receiver) || (menuBarHolds_ && menuBarHolds_())) {
        releaseOfferedKeys();
        return false;
    }
    if (!isLoopNested() && Application::Peer::current->posted.empty()) {
        return passToOpeningDialog(event) || offer(key);
    }
    holdBack(event);
    return true;
}

/// A busy frame takes no clicks, but still learns of the end of one that began earlier.
bool InputRouter::routeMouse(const QEvent& event) {
    const bool busy = isLoopNested();
    if (event.type() == QEvent::MouseButtonPress) pressDropped_ = busy;
    if (event.type() == QEvent::MouseButtonRelease && busy && !pressDropped_) {
        postCall([this, copy = std::shared_ptr<QEvent>(event.clone())] { sendToFrame(*copy); });
    }
    return busy;
}

void InputRouter::holdBack(const QKeyEvent& event) {
    const KeyEvent key = keyEventOf(event);
    if (key.pressed) keysHeldBack_.insert(key.stroke.keyCode);
    const auto deliver = [this, key, copy = std::shared_ptr<QEvent>(event.clone())] {
        if (key.pressed) keysHeldBack_.erase(keysHeldBack_.find(key.stroke.keyCode));
        const bool mnemonic = key.pressed && holds(key.stroke.shiftState, ShiftState::Alt);
        if (mnemonic && QGuiApplication::modalWindow()) return dropHeldBackKeys();
        if (passToOpeningDialog(*copy)) return;
        if (QApplication::activePopupWidget() || !offer(key)) sendToFrame(*copy);
    };
    Application::Peer::current->post({.call = deliver, .isKey = true});
}

/// Qt finds no mnemonic in a key that is sent again, so what follows would reach the wrong control.
void InputRouter::dropHeldBackKeys() {
    std::erase_if(Application::Peer::current->posted,
                  [](const auto& entry) { return entry.isKey; });
    keysHeldBack_.clear();
}

void InputRouter::sendToFrame(QEvent& event) {
    if (frame_) resend(*frame_->windowHandle(), event);
}

void InputRouter::resend(QWindow& window, QEvent& event) {
    resentEvent_ = &event;
    QCoreApplication::sendEvent(&window, &event);
    resentEvent_ = nullptr;
}

/// What is typed straight after the key that opened a dialog must not land in the document.
bool InputRouter::passToOpeningDialog(QEvent& event) {
    QWindow* dialog = openingDialog_ ? openingDialog_.data() : QGuiApplication::modalWindow();
    if (dialog) resend(*dialog, event);
    return dialog;
}

void InputRouter::watchOpeningDialog(QWindow& window, QEvent::Type type) {
    if (type == QEvent::Show && window.type() == Qt::Dialog) openingDialog_ = &window;
    const bool settled = type == QEvent::FocusIn || type == QEvent::Hide;
    if ((settled && &window == openingDialog_) || type == QEvent::MouseButtonPress) {
        openingDialog_ = nullptr;
    }
}

bool InputRouter::offer(const KeyEvent& key) {
    const Key code = key.stroke.keyCode;
    if (!keyFilter_ || code == Key::None) return false;
    if (key.pressed) {
        catchUpWithShift(key.stroke);
        keysOffered_.insert(code);
    } else if (keysOffered_.erase(code) == 0) {
        return false;
    }
    const Nesting nesting;
    return Application::KeyFilter(keyFilter_)(key);
}

/// Shift may have gone down or up while another window had the keyboard.
void InputRouter::catchUpWithShift(KeyStroke stroke) {
    const bool held = holds(stroke.shiftState, ShiftState::Shift);
    if (stroke.keyCode == Key::Shift || held == keysOffered_.contains(Key::Shift)) return;
    offer({.stroke = {Key::Shift, stroke.shiftState}, .pressed = held});
}

void InputRouter::releaseOfferedKeys() {
    if (keysOffered_.empty()) return;
    postCall([this] {
        for (const Key key : std::set(keysOffered_)) {
            offer({.stroke = {key}, .pressed = false});
        }
    });
}

}  // namespace kelm
