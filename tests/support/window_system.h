#pragma once

#include <QEvent>
#include <QString>
#include <QWindow>
#include <map>

// The work of an X server and a window manager, which the offscreen platform leaves undone.

namespace kelm {

/// Long enough that two clicks do not make a double click.
inline constexpr int pauseBetweenClicks = 1000;

inline const std::map<int, Qt::KeyboardModifier> modifierKeys{
    {Qt::Key_Shift, Qt::ShiftModifier},
    {Qt::Key_Control, Qt::ControlModifier},
    {Qt::Key_Alt, Qt::AltModifier}};

/// Finds the focus a new window when its own has gone.
void manageFocus();

/// The open menu, else the modal dialog, else the window that has the focus.
QWindow* keyboardWindow();

QString textOfKey(int key, Qt::KeyboardModifiers modifiers);
void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool repeat = false);

}  // namespace kelm
