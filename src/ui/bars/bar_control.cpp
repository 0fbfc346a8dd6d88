#include "ui/bars/bar_control.h"

#include "ui/bars/tool_bar.h"

namespace kelm {

BarControl::BarControl(ToolBar& bar, Command id, std::string_view helpText)
    : Pane(static_cast<Window&>(bar)), bar_(bar), id_(id), helpText_(helpText) {}

void BarControl::onButtonDown(const MouseEvent&) {
    bar_.trackItem(nullptr);
}

void BarControl::onMouseMove(const MouseEvent& event) {
    bar_.trackItem(event.button == MouseButton::Left ? nullptr : this);
}

void BarControl::onMouseLeave() {
    bar_.trackItem(nullptr);
}

}  // namespace kelm
