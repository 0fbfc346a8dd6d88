#pragma once

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <set>

#include "platform/window/application.h"

namespace kelm {

/// Watches input where it enters a top-level window, ahead of every widget and shortcut. It offers
/// the frame's keys to the key filter, and holds the frame's input back while the editor is busy.
class InputRouter : public QObject {
public:
    void setFrame(QWidget& frame) { frame_ = &frame; }
    /// Answers whether the frame's menu bar has the keys, as a menu that is open has them.
    void setMenuBarHolding(std::function<bool()> holdsKeys) {
        menuBarHolds_ = std::move(holdsKeys);
    }
    void setKeyFilter(Application::KeyFilter filter) { keyFilter_ = std::move(filter); }

    /// A key that was pressed during a long operation counts as down until its turn has come.
    bool isKeyDown(Key key) const { return keysDown_.contains(key) || keysHeldBack_.contains(key); }

    bool frameHasKeyboard() const { return isForFrame(QGuiApplication::focusWindow()); }

    /// A key or a mouse button went down in the frame, or in its bars and menu bar.
    Signal<> userActed;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool isForFrame(const QObject* receiver) const;
    bool isEndedDialog(const QWindow* window) const;
    void noteAct(const QObject* receiver);
    bool routeKey(const QWindow* receiver, QKeyEvent& event);
    bool routeMouse(const QEvent& event);
    void holdBack(const QKeyEvent& event);
    void dropHeldBackKeys();
    void sendToFrame(QEvent& event);
    void resend(QWindow& window, QEvent& event);
    bool passToOpeningDialog(QEvent& event);
    void watchOpeningDialog(QWindow& window, QEvent::Type type);
    bool offer(const KeyEvent& key);
    void catchUpWithShift(KeyStroke stroke);
    void releaseOfferedKeys();

    QPointer<QWidget> frame_;
    QPointer<QWindow> openingDialog_;  ///< Shown, but not yet given the keyboard by the desktop.
    Application::KeyFilter keyFilter_;
    std::function<bool()> menuBarHolds_;
    std::set<Key> keysDown_;
    std::set<Key> keysOffered_;  ///< Down, as far as the key filter knows.
    std::multiset<Key> keysHeldBack_;
    const QEvent* resentEvent_ = nullptr;
    bool pressDropped_ = false;
};

}  // namespace kelm
