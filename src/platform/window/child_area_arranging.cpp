/*
 * Computes where the children go when they are tiled, cascaded, lined up as icons or uncovered.
 * Tiling and cascading start from windowsToArrange, which ends any maximising and lines up the
 * icons, and only then measure the room above those icons. The order of activation decides who
 * gets which place.
 */
#include <algorithm>
#include <cmath>

#include "platform/graphics/canvas.h"
#include "platform/window/child_area.h"

namespace kelm {
namespace {

/// The part of a length that the `index`th of `count` equal shares takes: start and size.
std::pair<int, int> shareOf(int length, int index, int count) {
    const int start = length * index / count;
    // Ending where the next share starts leaves no gap from rounding: 100 in three gives sizes 33,
    // 33 and 34.
    return {start, length * (index + 1) / count - start};
}

/// Up to three windows lie in one column; more form a grid whose last columns take the rest.
std::vector<QRect> tilesInColumns(int count, QSize room) {
    const int columns = static_cast<int>(std::sqrt(count));
    std::vector<QRect> tiles;
    for (int column = 0; column < columns; ++column) {
        // Five windows make two columns of 2 and 3 rows. With no windows there are no columns, so
        // nothing is divided by zero.
        const int rows = (count + column) / columns;
        const auto [left, width] = shareOf(room.width(), column, columns);
        for (int row = 0; row < rows; ++row) {
            const auto [top, height] = shareOf(room.height(), row, rows);
            tiles.emplace_back(left, top, width, height);
        }
    }
    return tiles;
}

}  // namespace

void ChildArea::tile(Tiling tiling) {
    const auto windows = windowsToArrange();
    // Vertical tiling lays the same grid in a room with its sides swapped and swaps each tile
    // back, so up to three windows stand side by side.
    const bool turned = tiling == Tiling::Vertical;
    const QSize room = roomAboveIcons();
    const auto tiles =
        tilesInColumns(static_cast<int>(windows.size()), turned ? room.transposed() : room);
    for (std::size_t index = 0; index < windows.size(); ++index) {
        const QRect& tile = tiles[index];
        windows[index]->setGeometry(
            turned ? QRect(tile.topLeft().transposed(), tile.size().transposed()) : tile);
    }
}

void ChildArea::cascade() {
    auto windows = windowsToArrange();
    // The most recently active window comes last, and so is raised above the others.
    std::ranges::reverse(windows);
    int index = 0;
    for (QWidget* window : windows) {
        window->setGeometry(cascadePlace(index++, roomAboveIcons()));
        window->raise();
    }
}

void ChildArea::arrangeIcons() {
    // The bottom left corner of the next icon; rows fill from the bottom up.
    QPoint next(0, area_->height());
    for (const MdiChildPeer* child : shownChildren()) {
        QWidget& icon = *child->widget;
        if (!icon.isMinimized()) continue;
        // At x = 0 an icon stays even if it is wider than the area, since a new row would give it
        // no more room.
        if (next.x() > 0 && next.x() + icon.width() > area_->width()) {
            next = {0, next.y() - icon.height()};
        }
        icon.move(next.x(), next.y() - icon.height());
        next.rx() += icon.width();
    }
}

void ChildArea::uncover(MdiChildPeer& child) {
    if (!isMaximized() || &child == active_ || child.widget->isMinimized()) return;
    // The active child must leave the maximised state before it can share the room.
    switchTo(active_, false);
    reveal(child);
    const QSize room = roomAboveIcons();
    // The last of three shares: of a height of 600, the child gets 200 from 400 down, and the
    // active one the 400 above.
    const auto [top, height] = shareOf(room.height(), 2, 3);
    active_->widget->setGeometry(0, 0, room.width(), top);
    child.widget->setGeometry(0, top, room.width(), height);
    child.widget->raise();
    assertActive();
}

std::vector<QWidget*> ChildArea::windowsToArrange() {
    switchTo(active_, false);
    arrangeIcons();
    auto children = shownChildren();
    // Stable, so children that were never active keep their order among themselves.
    std::ranges::stable_sort(children, std::greater(), &MdiChildPeer::lastActivation);
    std::vector<QWidget*> windows;
    for (const MdiChildPeer* child : children) {
        if (!child->widget->isMinimized()) windows.push_back(child->widget);
    }
    return windows;
}

QSize ChildArea::roomAboveIcons() const {
    int bottom = area_->height();
    for (const MdiChildPeer* child : shownChildren()) {
        if (child->widget->isMinimized()) bottom = std::min(bottom, child->widget->y());
    }
    // Icons never take more than half: in a height of 600, an icon at 250 still leaves 300.
    return {area_->width(), std::max(bottom, area_->height() / 2)};
}

/// Each window lies one caption further down and right, until a quarter of the room is used up.
QRect ChildArea::cascadePlace(int index, QSize room) const {
    const int step = captionHeight();
    // With a caption of 20 and a room of 800 by 600, lastStep is 7: offsets run from 0 to 140, the
    // ninth window starts again at 0, and each measures 660 by 460.
    const int lastStep = std::max(1, std::min(room.width(), room.height()) / 4 / step);
    const int offset = index % (lastStep + 1) * step;
    return {QPoint(offset, offset), room - QSize(step, step) * lastStep};
}

}  // namespace kelm
