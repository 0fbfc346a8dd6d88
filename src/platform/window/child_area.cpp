/*
 * Keeps its own record of which children are shown and which is active, and imposes it on the
 * QMdiArea. Apart from destroyAll, the active child changes in switchTo, which holds switching_
 * true while window states change, so that calls coming back on the way are ignored. It ends in
 * assertActive, which makes Qt follow and raises changed. A closed child moves to closedChildren_
 * and is deleted from a posted call, so that it outlives the code that closed it.
 */
#include "platform/window/child_area.h"

#include <QApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/window/application.h"

namespace kelm {
namespace {

/// Qt's `showNormal` and its kin would also take the desktop's focus from a modeless dialog.
void changeState(const MdiChildPeer& child, Qt::WindowState state) {
    child.widget->setWindowState(state);
}

/// The contents of a child behind a maximised one keep their size, so that switching to another
/// window and back does not scroll them.
void setCovered(const MdiChildPeer& child, bool covered) {
    QLayout& layout = *child.widget->layout();
    // Enabled is the opposite of covered, so differing values mean there is nothing to do.
    if (layout.isEnabled() != covered) return;
    layout.setEnabled(!covered);
    layout.invalidate();
    layout.activate();
}

}  // namespace

void layOutUnseen(QWidget& widget) {
    if (widget.layout()) widget.layout()->activate();
    // Qt holds back the resize event of a hidden widget and marks it with this attribute. Clearing
    // the mark keeps the event from coming again at the show.
    if (widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        widget.setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(widget.size(), {});
        QCoreApplication::sendEvent(&widget, &event);
    }
    // Parents go before children: the layout activated above has just given the inner widgets the
    // sizes they are now told of.
    for (QWidget* inner : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!inner->isWindow() && !inner->isHidden()) layOutUnseen(*inner);
    }
}

ChildArea::ChildArea() : area_(new QMdiArea) {
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area_->setFrameShape(QFrame::NoFrame);

    // Through this filter the area would take Ctrl+Tab, and drop its active child with the focus.
    qApp->removeEventFilter(area_);
    // Queued, so that Qt has finished its own switch before it is overruled.
    connect(area_, &QMdiArea::subWindowActivated, this, &ChildArea::assertActive,
            Qt::QueuedConnection);
}

void ChildArea::insert(QMdiSubWindow& subWindow) {
    area_->addSubWindow(&subWindow);
    subWindow.hide();
}

void ChildArea::adopt(std::unique_ptr<MdiChild> child) {
    (child->exists() ? children_ : closedChildren_).push_back(std::move(child));
}

std::vector<MdiChild*> ChildArea::all() const {
    std::vector<MdiChild*> all;
    for (const auto& child : children_) {
        all.push_back(child.get());
    }
    return all;
}

std::vector<MdiChildPeer*> ChildArea::shownChildren() const {
    std::vector<MdiChildPeer*> shown;
    for (const auto& child : children_) {
        if (MdiChildPeer::of(*child).shown) shown.push_back(&MdiChildPeer::of(*child));
    }
    return shown;
}

void ChildArea::show(MdiChildPeer& child, ShowMode mode) {
    const bool wasMinimized = child.widget->isMinimized();
    switch (mode) {
        case ShowMode::Hidden: return withdraw(child);
        case ShowMode::Minimized:
        case ShowMode::MinimizedInactive:
            // Shown first, so that a child arriving when none is active becomes the active one
            // even though it is minimised.
            showInactive(child);
            changeState(child, Qt::WindowMinimized);
            return assertActive();
        default: break;
    }
    // Normal keeps the maximised view: with A maximised, showing B makes B maximised in its place.
    // This is read before the next line can change any state.
    const bool staysMaximized = isMaximized() && (mode == ShowMode::Normal || wasMinimized);
    if (wasMinimized) changeState(child, Qt::WindowNoState);
    switchTo(&child, mode == ShowMode::Maximized || staysMaximized);
}

void ChildArea::showInactive(MdiChildPeer& child) {
    if (!active_) return activate(child);
    reveal(child);
    assertActive();
}

void ChildArea::activate(MdiChildPeer& child) {
    switchTo(&child, isMaximized());
}

void ChildArea::activateNeighbour(int step) {
    const auto ring = shownChildren();
    if (ring.empty()) return;
    const auto index = std::ranges::find(ring, active_) - ring.begin();
    // Adding the ring's size keeps a step back from going negative: from 0 by -1 among three, (0 -
    // 1 + 3) % 3 gives 2.
    show(*ring[(index + step + std::ssize(ring)) % std::ssize(ring)], ShowMode::Normal);
}

void ChildArea::activateChildAround(const QWidget& widget) {
    for (MdiChildPeer* child : shownChildren()) {
        if (child != active_ && child->widget->isAncestorOf(&widget)) return activate(*child);
    }
}

void ChildArea::stepAside(const MdiChildPeer& child) {
    MdiChildPeer* next = successorOf(child);
    // successorOf prefers windows that are not minimised, so a minimised successor means that all
    // the others are icons too, and the active child then stays.
    if (&child == active_ && next && !next->widget->isMinimized()) switchTo(next, false);
}

/// The frame may have shrunk while a child was maximised, and must not hide the caption buttons of
/// the windows that now come to light.
void ChildArea::noteMaximizedChange() {
    // switchTo changes states itself and raises the signal once at its end.
    if (switching_) return;
    changed.raise();
    for (const MdiChildPeer* child : shownChildren()) {
        QWidget& window = *child->widget;
        // In an area of 800 by 600, a window of 300 by 200 at (700, 500) is cut to 100 by 100. One
        // wholly out of sight has no such part and is left alone.
        const QRect inSight = window.geometry() & area_->rect();
        if (!isMaximized() && !window.isMinimized() && !inSight.isEmpty()) {
            window.setGeometry(inSight);
        }
    }
    uncoverChildren();
}

void ChildArea::uncoverChildren() {
    for (const MdiChildPeer* child : shownChildren()) {
        if (child == active_ || !isMaximized()) setCovered(*child, false);
    }
}

void ChildArea::close(MdiChildPeer& child) {
    child.closed = true;
    const auto owner =
        std::ranges::find(children_, &child.child(), &std::unique_ptr<MdiChild>::get);
    if (owner != children_.end()) {
        // Only the ownership moves, so the reference is still valid for withdraw below.
        closedChildren_.push_back(std::move(*owner));
        children_.erase(owner);
    }
    withdraw(child);
    postCall([self = QPointer(this)] {
        // The area may be gone by the time the call runs. The exchange empties the member before
        // the children's destructors start.
        if (self) std::exchange(self->closedChildren_, {});
    });
}

void ChildArea::destroyAll() {
    // No active child may be left for anything that the destructors set off, and each child is
    // marked closed before the first one goes.
    active_ = nullptr;
    for (const auto& child : children_) {
        child->peer().closed = true;
    }
    std::exchange(closedChildren_, {});
    std::exchange(children_, {});
}

void ChildArea::assertActive() {
    if (switching_) return;
    if (active_) {
        area_->setActiveSubWindow(&active_->subWindow());
        active_->widget->raise();
        active_->takeFocus();
    }
    changed.raise();
}

void ChildArea::reveal(MdiChildPeer& child) {
    if (child.shown) return;
    // Restores the earlier value rather than false, so within switchTo the guard stays up after
    // this returns.
    const QScopedValueRollback switching(switching_, true);
    // The room measured below is true only once the hidden frame has been laid out.
    if (!area_->isVisible()) layOutUnseen(*area_->window());
    // Zero means never active; a child that has been active keeps its old place. As this one does
    // not count as shown yet, the first child gets place 0.
    if (child.lastActivation == 0) {
        const auto others = shownChildren().size();
        child.widget->setGeometry(cascadePlace(static_cast<int>(others), roomAboveIcons()));
    }
    child.shown = true;
    child.widget->show();
}

void ChildArea::switchTo(MdiChildPeer* child, bool maximized) {
    // A pane that loses or gains the focus on the way may ask for it in turn.
    if (switching_) return;
    MdiChildPeer* previous = active_;
    {
        const QScopedValueRollback switching(switching_, true);
        // isMaximized implies an active child, so previous is not null here. Its layout is frozen
        // before the window shrinks, or its contents would be resized with it.
        if (maximized && isMaximized() && child != previous) setCovered(*previous, true);
        if (isMaximized() && (child != previous || !maximized)) {
            changeState(*previous, Qt::WindowNoState);
        }
        active_ = child;
        if (child) {
            reveal(*child);
            // Counts from 1, which leaves 0 for children that were never active.
            child->lastActivation = ++activations_;
            if (maximized && !child->widget->isMaximized()) {
                changeState(*child, Qt::WindowMaximized);
            }
        }
        uncoverChildren();
        if (!area_->isVisible()) layOutUnseen(*area_->window());
    }
    // Must come after the block: while switching_ is true, assertActive returns at once.
    assertActive();
    if (child && child != previous) child->announceActivation();
}

void ChildArea::withdraw(MdiChildPeer& child) {
    child.shown = false;
    // The argument is read while the leaving child is still active, so its successor takes over
    // the maximised state. With no successor, nothing is active.
    if (&child == active_) switchTo(successorOf(child), isMaximized());
    child.widget->hide();
    // Hiding can make Qt pick a child by itself, so the choice is imposed once more.
    assertActive();
}

MdiChildPeer* ChildArea::successorOf(const MdiChildPeer& child) const {
    auto others = shownChildren();
    std::erase(others, &child);
    if (others.empty()) return nullptr;
    return std::ranges::max(others, {}, [](const MdiChildPeer* other) {
        // Pairs compare the first part first: an open window last active at 4 beats a minimised
        // one at 9.
        return std::pair(!other->widget->isMinimized(), other->lastActivation);
    });
}

}  // namespace kelm
