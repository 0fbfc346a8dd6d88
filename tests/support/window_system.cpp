/*
 * Decides which window has the keyboard and delivers key events there, with the text a keyboard
 * would give them. Focus that was left on a hidden window, or on none, is handed to a visible one.
 */
#include "support/window_system.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <map>

namespace kelm {
namespace {

/// The focus of a window that has gone returns to its owner.
void passOnLostFocus() {
    QWindow* focused = QGuiApplication::focusWindow();
    if (!focused || focused->isVisible()) return;
    QWindow* heir = QGuiApplication::modalWindow();
    // A modal window takes precedence, and the loop is then skipped. Otherwise the nearest visible
    // owner up the chain is chosen.
    for (QWindow* window = focused; window && !heir; window = window->transientParent()) {
        if (window->isVisible()) heir = window;
    }
    if (heir) heir->requestActivate();
}

/// The same for a window that has been destroyed, and has left no trace of its owner.
void giveUnownedFocus() {
    if (QGuiApplication::focusWindow()) return;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) return window->requestActivate();
    }
}

}  // namespace

void manageFocus() {
    passOnLostFocus();
    giveUnownedFocus();
}

QWindow* keyboardWindow() {
    const QWidget* grabber = QApplication::activePopupWidget();
    if (!grabber) grabber = QApplication::activeModalWidget();
    return grabber ? grabber->windowHandle() : QGuiApplication::focusWindow();
}

QString textOfKey(int key, Qt::KeyboardModifiers modifiers) {
    static const std::map<int, char> controlKeys{
        {Qt::Key_Return, '\r'},    {Qt::Key_Enter, '\r'},    {Qt::Key_Tab, '\t'},
        {Qt::Key_Backspace, '\b'}, {Qt::Key_Escape, '\x1B'}, {Qt::Key_Delete, '\x7F'}};
    if (controlKeys.contains(key)) return QChar(controlKeys.at(key));
    // Keys above Latin-1, such as arrows and function keys, produce no text.
    if (key > Qt::Key_ydiaeresis) return {};
    const QChar character(key);
    // Control with a letter gives the control character: C is 0x43, less 0x40 is 3.
    if ((modifiers & Qt::ControlModifier) && character.isLetter()) return QChar(key - Qt::Key_At);
    return modifiers & Qt::ShiftModifier ? character : character.toLower();
}

void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool repeat) {
    QWindow* window = keyboardWindow();
    // Qt names Shift+Tab as a key of its own, so widgets expect Backtab here.
    const bool backwards = key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier);
    if (window) {
        qt_handleKeyEvent(window, type, backwards ? Qt::Key_Backtab : key, modifiers, text, repeat);
    } else {
        // A release may find no window because its press closed the last one, but a press without
        // a window fails the test.
        EXPECT_EQ(type, QEvent::KeyRelease) << "No window has the focus";
    }
}

}  // namespace kelm
