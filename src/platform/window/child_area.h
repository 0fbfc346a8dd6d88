#pragma once

#include <QMdiArea>
#include <memory>
#include <vector>

#include "platform/window/frame_window.h"
#include "platform/window/mdi_child_peer.h"

namespace kelm {

/// The frame's children, and which of them is active. Qt has no active child while the frame is
/// hidden or lacks the focus, and picks one by itself at other times, so that is decided here and
/// Qt is made to follow. Only the active child is ever maximised.
class ChildArea : public QObject {
public:
    ChildArea();

    QWidget* widget() const { return area_; }

    /// Gives a new child's widget its place, hidden.
    void insert(QMdiSubWindow& subWindow);
    void adopt(std::unique_ptr<MdiChild> child);

    std::vector<MdiChild*> all() const;
    MdiChildPeer* active() const { return active_; }
    bool isMaximized() const { return active_ && active_->widget->isMaximized(); }

    void show(MdiChildPeer& child, ShowMode mode);
    void showInactive(MdiChildPeer& child);
    void activate(MdiChildPeer& child);

    /// Shows the child that many places on, in a ring.
    void activateNeighbour(int step);
    void activateChildAround(const QWidget& widget);

    /// The child has been minimised: another becomes the active one.
    void stepAside(const MdiChildPeer& child);
    void noteMaximizedChange();
    void close(MdiChildPeer& child);
    void destroyAll();

    void tile(Tiling tiling);
    void cascade();
    void arrangeIcons();
    void uncover(MdiChildPeer& child);

    /// Brings Qt into line with the active child.
    void assertActive();

    /// The active child, its title or its being maximised may have changed.
    Signal<> changed;

private:
    void reveal(MdiChildPeer& child);
    void switchTo(MdiChildPeer* child, bool maximized);
    void uncoverChildren();
    void withdraw(MdiChildPeer& child);
    MdiChildPeer* successorOf(const MdiChildPeer& child) const;
    std::vector<MdiChildPeer*> shownChildren() const;

    /// Those that are not minimised, restored, the most recently active first.
    std::vector<QWidget*> windowsToArrange();
    QSize roomAboveIcons() const;
    QRect cascadePlace(int index, QSize room) const;

    QMdiArea* area_;
    std::vector<std::unique_ptr<MdiChild>> children_;
    std::vector<std::unique_ptr<MdiChild>> closedChildren_;
    MdiChildPeer* active_ = nullptr;
    int activations_ = 0;
    bool switching_ = false;
};

/// Lays out a window that has not been shown yet, so that everything in it has its true size.
void layOutUnseen(QWidget& widget);

}  // namespace kelm
