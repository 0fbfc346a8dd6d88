#pragma once

#include <QKeyCombination>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>

namespace kelm {

/// Input that is yet to happen. It is delivered one event at a time, so the key or button that
/// opens a dialog is released inside that dialog, as a real one is.
class InputQueue {
public:
    void add(std::function<void()> event) { events_.push_back(std::move(event)); }

    /// False when nothing waits.
    bool deliverNext();

    void holdModifiers(Qt::KeyboardModifiers modifiers);
    void stroke(QKeyCombination key, int repeats = 0);
    void type(const QString& text);

    /// Brings the mouse over a widget, whose window has it until the next call.
    void pointAt(const QWidget& widget, QPoint point);
    void moveBy(QPoint distance);
    void press(Qt::MouseButton button);
    void release(Qt::MouseButton button);
    void click(Qt::MouseButton button, int count = 1);
    void wheel(QPoint notches);

private:
    void addKey(QEvent::Type type, int key, bool repeat = false);
    void sendMouse(QEvent::Type type, Qt::MouseButton button);
    QWindow* mouseWindow() const;

    std::deque<std::function<void()>> events_;
    Qt::KeyboardModifiers modifiers_;
    Qt::MouseButtons buttons_;
    QPointer<QWindow> pointedWindow_;
    QPoint mouse_;
    int mouseTime_ = 0;
};

}  // namespace kelm
