/*
 * Queues closures that send key, mouse and wheel input, and runs one of them for each call of
 * deliverNext(). Calls such as stroke() and click() only append. The held modifiers, the buttons
 * and the mouse position change when a closure runs, so later events see what earlier ones left
 * behind.
 */
#include "support/input_queue.h"

#include <QApplication>
#include <QTest>

#include "support/window_system.h"

namespace kelm {

bool InputQueue::deliverNext() {
    if (events_.empty()) return false;
    // The event leaves the queue before it runs, because it may open a dialog that calls
    // deliverNext() again from inside.
    const auto event = std::move(events_.front());
    events_.pop_front();
    event();
    return true;
}

void InputQueue::holdModifiers(Qt::KeyboardModifiers modifiers) {
    for (const auto& [key, modifier] : modifierKeys) {
        // Whether a modifier has to change is decided on delivery, so one already in the wanted
        // state sends nothing. The event carries the modifiers from before the change.
        add([this, key, modifier, held = modifiers.testFlag(modifier)] {
            if (modifiers_.testFlag(modifier) == held) return;
            sendKey(held ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers_, {});
            modifiers_.setFlag(modifier, held);
        });
    }
}

void InputQueue::stroke(QKeyCombination key, int repeats) {
    // A key without modifiers leaves the held ones alone, while a modified stroke releases them
    // all at its end.
    const bool modified = key.keyboardModifiers() != Qt::NoModifier;
    if (modified) holdModifiers(key.keyboardModifiers());
    // With repeats at 2 there are three presses, the last two marked as repeats, and one release.
    for (int count = 0; count <= repeats; ++count) {
        addKey(QEvent::KeyPress, key.key(), count > 0);
    }
    addKey(QEvent::KeyRelease, key.key());
    if (modified) holdModifiers({});
}

void InputQueue::addKey(QEvent::Type type, int key, bool repeat) {
    add([=, this] { sendKey(type, key, modifiers_, textOfKey(key, modifiers_), repeat); });
}

void InputQueue::type(const QString& text) {
    for (const QChar character : text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            add([=] { sendKey(type, character.toUpper().unicode(), {}, character); });
        }
    }
}

void InputQueue::pointAt(const QWidget& widget, QPoint point) {
    // The position on the screen is fixed now, not on delivery, so the widget must already be
    // shown in its place.
    add([this, window = QPointer(widget.window()->windowHandle()),
         onScreen = widget.mapToGlobal(point)] {
        pointedWindow_ = window;
        mouse_ = onScreen;
        // The leap in time keeps the next click from pairing with an earlier one as a double
        // click. Within click() the events are one tick apart, so a count of 2 does make one.
        mouseTime_ += pauseBetweenClicks;
        sendMouse(QEvent::MouseMove, Qt::NoButton);
    });
}

void InputQueue::moveBy(QPoint distance) {
    add([this, distance] {
        mouse_ += distance;
        sendMouse(QEvent::MouseMove, Qt::NoButton);
    });
}

void InputQueue::press(Qt::MouseButton button) {
    add([this, button] {
        // The button is added before its press is sent and removed before its release, as Qt
        // expects of the buttons in an event.
        buttons_ |= button;
        sendMouse(QEvent::MouseButtonPress, button);
    });
}

void InputQueue::release(Qt::MouseButton button) {
    add([this, button] {
        buttons_ &= ~button;
        sendMouse(QEvent::MouseButtonRelease, button);
    });
}

void InputQueue::click(Qt::MouseButton button, int count) {
    while (count-- > 0) {
        press(button);
        release(button);
    }
}

void InputQueue::wheel(QPoint notches) {
    add([this, notches] {
        QWindow* window = mouseWindow();
        QWheelEvent event(window->mapFromGlobal(mouse_), mouse_, {},
                          notches * QWheelEvent::DefaultDeltasPerStep, buttons_, modifiers_,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    });
}

void InputQueue::sendMouse(QEvent::Type type, Qt::MouseButton button) {
    QWindow* window = mouseWindow();
    qt_handleMouseEvent(window, window->mapFromGlobal(mouse_), mouse_, buttons_, button, type,
                        modifiers_, ++mouseTime_);
}

// An open popup takes the mouse from the pointed window, as does that window's closing; input then
// goes to keyboardWindow().
QWindow* InputQueue::mouseWindow() const {
    const bool stays =
        pointedWindow_ && pointedWindow_->isVisible() && !QApplication::activePopupWidget();
    return stays ? pointedWindow_.data() : keyboardWindow();
}

}  // namespace kelm
