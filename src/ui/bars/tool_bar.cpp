#include "ui/bars/tool_bar.h"

#include <algorithm>
#include <utility>

#include "resources/menus.h"

namespace kelm {
namespace {

constexpr int groupGap = 8;
constexpr int marginAlong = 12;
constexpr int marginAcross = 3;
constexpr int fontPoints = 12;

}  // namespace

ToolBar::ToolBar(FrameWindow& frame, Edge edge, int thickness)
    : Pane(frame),
      frame_(frame),
      edge_(edge),
      font_(FontDescription::ofPoints("Helv", fontPoints)),
      statusBar_(this) {
    frame.dock(*this, edge, thickness);
    connections_.push_back(frame.activationChanged.connect([this](bool active) {
        if (!active) trackItem(nullptr);
    }));
}

void ToolBar::arrangeGroups() {
    const Rect inner = alongBar(*this, innerRect());
    Rect room{inner.left + marginAlong, inner.top + marginAcross, inner.right - marginAlong,
              inner.bottom - marginAcross};
    const auto part = [&room](int left, int length) {
        return Rect{left, room.top, left + length, room.bottom};
    };
    const Rect outOfSight = Rect::at({inner.left, 2 * inner.bottom}, {});

    std::vector<ControlGroup*> sharing;
    for (const auto& group : groups_) {
        const int length = group->length();
        if (group->placement() == Placement::Share) {
            sharing.push_back(group.get());
        } else if (room.width() < groupGap) {
            group->layout(outOfSight);
        } else if (group->placement() == Placement::NearEnd) {
            group->layout(part(room.left, length));
            room.left += length + groupGap;
        } else {
            group->layout(part(room.right - length, length));
            room.right -= length + groupGap;
        }
    }

    const int share = (groupGap + room.width()) / std::max(1, static_cast<int>(sharing.size()));
    for (ControlGroup* group : sharing) {
        group->layout(share > groupGap ? part(room.left, share - groupGap) : outOfSight);
        room.left += share;
    }
    invalidate();
}

BarControl* ToolBar::findControl(Command id) const {
    for (const auto& group : groups_) {
        if (BarControl* control = group->find(id)) return control;
    }
    return nullptr;
}

void ToolBar::setFont(Font font) {
    font_ = std::move(font);
    invalidate();
}

void ToolBar::attachMenuHelp() {
    connections_.push_back(frame_.menuSelected.connect([this](std::optional<Command> command) {
        menuActive_ = true;
        if (command) showHelp(helpTextOf(*command));
    }));
    connections_.push_back(frame_.menuClosed.connect([this] {
        menuActive_ = false;
        clearHelp();
    }));
}

void ToolBar::trackItem(const BarControl* control) {
    if (control && control->helpText().empty()) control = nullptr;
    if (std::exchange(hoverControl_, control) == control || menuActive_) return;
    if (control) {
        showHelp(control->helpText());
    } else {
        clearHelp();
    }
}

void ToolBar::onPaint(Canvas& canvas, Rect area) {
    const auto [left, top, right, bottom] = innerRect();
    canvas.fillRect(area, systemColor(SystemColor::ButtonFace));
    canvas.drawLines({{left + 1, bottom - 2}, {left + 1, top + 1}, {right - 1, top + 1}},
                     systemColor(SystemColor::ButtonHighlight));
    canvas.drawLines({{left + 2, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top + 1}},
                     systemColor(SystemColor::ButtonShadow));
    canvas.frameRect({left, top, right + 1, bottom + 1}, systemColor(SystemColor::WindowFrame));
    for (const auto& group : groups_) {
        group->paintBorder(canvas);
    }
}

void ToolBar::onSize(Size) {
    arrangeGroups();
}

/// The bar's outline runs on it, so its right and bottom edges belong to it. Where the bar touches
/// the frame's border, the outline falls outside the window.
Rect ToolBar::innerRect() const {
    const auto [width, height] = clientSize();
    switch (edge_) {
        case Edge::Left: return {-1, -1, width - 1, height};
        case Edge::Right: return {1, -1, width - 1, height};
        case Edge::Top: return {-1, -1, width, height - 1};
        case Edge::Bottom: return {-1, 0, width, height};
    }
    return {};
}

void ToolBar::showHelp(std::string_view text) {
    helpShown_ = true;
    if (statusBar_) statusBar_->showHelpText(text);
}

void ToolBar::clearHelp() {
    if (std::exchange(helpShown_, false) && statusBar_) statusBar_->restoreMessage();
}

}  // namespace kelm
