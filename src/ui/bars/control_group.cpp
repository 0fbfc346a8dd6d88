#include "ui/bars/control_group.h"

#include <algorithm>

#include "ui/bars/tool_bar.h"

namespace kelm {

Rect alongBar(const ToolBar& bar, Rect rect) {
    return bar.isHorizontal() ? rect : Rect{rect.top, rect.left, rect.bottom, rect.right};
}

ControlGroup::ControlGroup(ToolBar& bar, Placement placement, Border border)
    : bar_(bar), placement_(placement), border_(border) {}

BarControl* ControlGroup::find(Command id) const {
    const auto member = std::ranges::find(members_, id, &BarControl::id);
    return member == members_.end() ? nullptr : member->get();
}

bool ControlGroup::showItem(Command id, bool shown) {
    BarControl* member = find(id);
    if (member) member->setVisible(shown);
    return member;
}

bool ControlGroup::enableItem(Command id, bool enabled) {
    BarControl* member = find(id);
    if (member) member->enable(enabled);
    return member;
}

bool ControlGroup::setItemState(Command id, bool down) {
    BarControl* member = find(id);
    if (member) member->setDown(down);
    return member;
}

void ControlGroup::layout(Rect area) {
    area_ = area;
    const int border = borderWidth();
    int left = area.left + border;
    for (const auto& member : members_) {
        Size size = innerSizeOf(*member);
        if (placement_ == Placement::Share) size.width = std::max(0, area.width() - 2 * border);
        if (size.height == 0) size.height = std::max(0, area.height() - 2 * border + 1);
        const int top = area.top + (area.height() - size.height + 1) / 2;
        member->setBounds(alongBar(bar_, Rect::at({left, top}, size)));
        left += advance(size.width);
    }
}

void ControlGroup::paintBorder(Canvas& canvas) const {
    if (border_ == Border::None) return;
    const auto [left, top, right, bottom] = alongBar(bar_, area_);
    canvas.drawLines({{left, bottom - 1}, {left, top}, {right, top}},
                     systemColor(SystemColor::ButtonShadow));
    canvas.drawLines({{left + 1, bottom}, {right, bottom}, {right, top}},
                     systemColor(SystemColor::ButtonHighlight));
}

Size ControlGroup::innerSizeOf(const BarControl& member) const {
    const Size wanted = alongBar(bar_, Rect::at({}, member.wantedSize())).size();
    const int borders = 2 * borderWidth();
    return {std::max(0, wanted.width - borders), std::max(0, wanted.height - borders)};
}

int SequenceGroup::length() const {
    int length = borderWidth() + 1;
    for (const auto& member : members()) {
        length += advance(innerSizeOf(*member).width);
    }
    return length;
}

bool ShareGroup::showItem(Command id, bool shown) {
    if (!ControlGroup::showItem(id, shown)) return false;
    for (const auto& member : members()) {
        if (shown && member->id() != id) member->setVisible(false);
    }
    return true;
}

int ShareGroup::length() const {
    int longest = 0;
    for (const auto& member : members()) {
        longest = std::max(longest, innerSizeOf(*member).width);
    }
    return longest + 2 * borderWidth();
}

}  // namespace kelm
