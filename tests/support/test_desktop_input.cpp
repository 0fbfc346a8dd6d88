/*
 * Plays a user at the keyboard and mouse by sending Qt events to the windows under test. Strokes
 * are cut into key names, which are looked up and sent as presses and releases; a mouse call turns
 * a point of a client area into coordinates of the top window. Held keys, modifiers, buttons and
 * the mouse clock live in the shared state, so a keyDown affects later strokes until its keyUp.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <map>

#include "platform/graphics/qt_geometry.h"
#include "platform/window/qt_text.h"
#include "platform/window/window_peer.h"
#include "support/test_desktop.h"
#include "support/test_desktop_state.h"
#include "support/window_system.h"

namespace kelm {
namespace {

// The map is asked first because QKeySequence reads a comma as a separator and a modifier name as
// a prefix. Other names go through it, so Num+5 comes back as the key 5 with the keypad modifier.
QKeyCombination keyNamed(std::string_view name) {
    static const std::map<std::string_view, Qt::Key> otherNames{
        {"Ctrl", Qt::Key_Control},      {"Shift", Qt::Key_Shift},
        {"Alt", Qt::Key_Alt},           {"Escape", Qt::Key_Escape},
        {"Delete", Qt::Key_Delete},     {"Insert", Qt::Key_Insert},
        {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp},
        {"Back", Qt::Key_Backspace},    {",", Qt::Key_Comma}};
    if (otherNames.contains(name)) return otherNames.at(name);
    const QKeyCombination key = QKeySequence(displayToQt(name))[0];
    EXPECT_NE(key.key(), Qt::Key_unknown) << "There is no key " << name;
    return key;
}

Qt::MouseButton toQt(MouseButton button) {
    if (button == MouseButton::Middle) return Qt::MiddleButton;
    return button == MouseButton::Right ? Qt::RightButton : Qt::LeftButton;
}

/// Where a point of a client area lies for the desktop.
struct Spot {
    Spot(const Window& window, Point point)
        : top(widgetOf(&window)->window()->windowHandle()),
          onScreen(window.peer().client()->mapToGlobal(kelm::toQt(point))),
          inTop(top->mapFromGlobal(onScreen)) {}

    // inTop is computed from the other two, and members are initialised in the order of their
    // declaration, so it has to stay last.
    QWindow* top;
    QPoint onScreen;
    QPoint inTop;
};

}  // namespace

void TestDesktop::State::sendMouse(const Window& window, Point point, QEvent::Type type,
                                   MouseButton button) {
    if (!window.exists()) return;
    const Spot spot(window, point);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : toQt(button);
    // Updated before the event goes out, so a press counts its own button among those held and a
    // release no longer does. For a move the flag is NoButton, which changes nothing.
    buttons.setFlag(changed, type == QEvent::MouseButtonPress);
    qt_handleMouseEvent(spot.top, spot.inTop, spot.onScreen, buttons, changed, type, modifiers,
                        ++mouseTime);
}

void TestDesktop::press(std::string_view strokes) {
    for (QString stroke : displayToQt(strokes).split(' ', Qt::SkipEmptyParts)) {
        std::vector<std::string> keys;
        // The search starts at 1, so a plus that is itself the key survives: Ctrl++ gives Ctrl and
        // then +. A rest that begins with Num+ stays whole for keyNamed.
        for (qsizetype plus; (plus = stroke.indexOf('+', 1)) > 0 && !stroke.startsWith("Num+");) {
            keys.push_back(stroke.left(plus).toStdString());
            stroke.remove(0, plus + 1);
        }
        keys.push_back(stroke.toStdString());
        std::ranges::for_each(keys, [this](const auto& key) { keyDown(key); });
        std::for_each(keys.rbegin(), keys.rend(), [this](const auto& key) { keyUp(key); });
    }
}

void TestDesktop::keyDown(std::string_view name) {
    settle();
    const QKeyCombination key = keyNamed(name);
    // Taken before the key adds its own modifier, so pressing Shift reports only what was held
    // until then.
    const auto modifiers = state_->modifiers | key.keyboardModifiers();
    // A key still in the set has not been released since its last press, so this press is a
    // repeat.
    const bool repeat = !state_->keysDown.insert(key.key()).second;
    if (modifierKeys.contains(key.key())) state_->modifiers |= modifierKeys.at(key.key());
    sendKey(QEvent::KeyPress, key.key(), modifiers, textOfKey(key.key(), modifiers), repeat);
    settle();
}

void TestDesktop::keyUp(std::string_view name) {
    const QKeyCombination key = keyNamed(name);
    const auto modifiers = state_->modifiers | key.keyboardModifiers();
    state_->keysDown.erase(key.key());
    if (modifierKeys.contains(key.key())) state_->modifiers &= ~modifierKeys.at(key.key());
    sendKey(QEvent::KeyRelease, key.key(), modifiers, {});
    settle();
}

void TestDesktop::type(std::string_view text) {
    settle();
    for (const QChar character : documentToQt(text)) {
        if (character == '\n' || character == '\t') {
            press(character == '\n' ? "Return" : "Tab");
            continue;
        }
        // Letter keys have upper-case codes, so both cases of a letter send the same key and
        // differ in Shift and in the text.
        const auto modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        sendKey(QEvent::KeyPress, character.toUpper().unicode(), modifiers, character);
        sendKey(QEvent::KeyRelease, character.toUpper().unicode(), modifiers, character);
        settle();
    }
}

void TestDesktop::mousePress(const Window& window, Point point, MouseButton button) {
    settle();
    state_->mouseTime += pauseBetweenClicks;
    state_->sendMouse(window, point, QEvent::MouseButtonPress, button);
    settle();
}

void TestDesktop::mouseMove(const Window& window, Point point) {
    settle();
    state_->sendMouse(window, point, QEvent::MouseMove, MouseButton::None);
    settle();
}

void TestDesktop::mouseRelease(const Window& window, Point point, MouseButton button) {
    state_->sendMouse(window, point, QEvent::MouseButtonRelease, button);
    settle();
}

void TestDesktop::click(const Window& window, Point point, MouseButton button) {
    // The press may destroy the window, and then there is nothing left to release over.
    const WeakRef<const Window> target(&window);
    mousePress(window, point, button);
    if (target) mouseRelease(window, point, button);
    // If the release was skipped, the button would otherwise stay held for later events.
    state_->buttons = {};
}

void TestDesktop::doubleClick(const Window& window, Point point) {
    click(window, point);
    // Takes back the pause that mousePress adds. From 0, the first click ends at 1002, this leaves
    // 2, and the second press comes at 1003, one tick after the release.
    state_->mouseTime -= pauseBetweenClicks;
    click(window, point);
}

void TestDesktop::wheel(const Window& window, int notches) {
    settle();
    const Spot spot(window, {1, 1});
    QWheelEvent event(spot.inTop, spot.onScreen, {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, state_->buttons,
                      state_->modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(spot.top, &event);
    settle();
}

}  // namespace kelm
