#pragma once

#include <QBoxLayout>
#include <QMainWindow>
#include <QTimer>

#include "platform/window/child_area.h"
#include "platform/window/frame_window.h"
#include "platform/window/popup_menu.h"
#include "platform/window/window_peer.h"

namespace kelm {

struct FramePeer : WindowPeer {
    FramePeer();

    static FramePeer& of(const FrameWindow& frame) { return static_cast<FramePeer&>(frame.peer()); }

    FrameWindow& frame() const { return static_cast<FrameWindow&>(*window); }
    QMainWindow& mainWindow() const { return static_cast<QMainWindow&>(*widget); }

    QWidget* client() const override { return mainWindow().centralWidget(); }

    /// With the title of a maximised child behind the frame's own.
    void showTitle() override;
    void takeFocus() override;

    /// Sees the events of all widgets, and acts on those in the frame.
    bool eventFilter(QObject* receiver, QEvent* event) override;

    /// Makes the call from the program's loop, unless the frame has gone by then.
    void post(std::function<void(FrameWindow&)> call) const;
    void requestClose();

    void buildMenuBar();

    /// Has the popup tell the frame which item the user is on.
    void follow(PopupMenu& popup);

    QBoxLayout* rows;
    QBoxLayout* columns;
    ChildArea children;
    MenuBar menuBar;
    int windowMenu = -1;
    Command firstChild{};

private:
    bool handleFrameEvent(QEvent& event);
    bool handleUnboundKey(KeyStroke stroke);
    bool openMenuWithMnemonic(Key key);
    void selectMenuBar();
    bool menuBarHoldsKeys();
    void takeKeysFromMenuBar();
    void noteClick(const QWidget& target);
    bool handleMenuBarKey(const QKeyEvent& event);
    void openMenu(QAction& title);
    void fillPopup(PopupMenu& popup, int position);
    void notePlacement(bool byDesktop);
    void acceptDrop(QDropEvent& event) const;

    Connection childrenChanged_;
    Connection userActed_;
    QPointer<QWidget> keysLentBy_;  ///< Had the keys before F10 lent them to the menu bar.
    AltTap altTap_;                 ///< On the menu bar.
    QTimer placementSettling_;
};

}  // namespace kelm
