/*
 * Holds what the simulated desktop remembers between calls, such as the keys and buttons held
 * down.
 */
#pragma once

#include <QEvent>
#include <QImage>
#include <deque>
#include <set>

#include "platform/window/timer.h"
#include "support/test_desktop.h"

namespace kelm {

struct TestDesktop::State {
    struct Pending {
        Condition condition;
        Action action;
    };

    void sendMouse(const Window& window, Point point, QEvent::Type type, MouseButton button);

    std::deque<Pending> pending;
    std::unique_ptr<Timer> watcher;
    std::set<const void*> dialogsInUse;
    std::set<int> keysDown;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    // The timestamp of the last mouse event in milliseconds; sendMouse raises it before each one.
    int mouseTime = 0;
    QImage picture;
};

}  // namespace kelm
