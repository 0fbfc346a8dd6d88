#include "ui/bars/status_pane.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "ui/bars/tool_bar.h"

namespace kelm {
namespace {

/// Between the border and the text.
constexpr int textIndent = 2;

/// The border, the indent and as much again behind the text.
constexpr int textPadding = 7;

constexpr int clockWidth = 55;
constexpr int hoursOnDial = 12;

}  // namespace

StatusPane::StatusPane(ToolBar& bar, int width, std::string_view widestText, Alignment alignment)
    : BarControl(bar), width_(width), widestText_(widestText), alignment_(alignment) {}

void StatusPane::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    invalidate();
    if (width_ == 0 || text.size() <= widestText_.size()) return;
    widestText_ = text;
    bar().arrangeGroups();
}

Size StatusPane::wantedSize() const {
    if (width_ == 0) return {};
    return {std::max(width_, bar().font().widthOf(widestText_) + textPadding), 0};
}

void StatusPane::onPaint(Canvas& canvas, Rect area) {
    canvas.fillRect(area, systemColor(SystemColor::ButtonFace));
    Rect line = Rect::at({}, clientSize());
    if (alignment_ == Alignment::Left) line.left += textIndent;
    canvas.drawText(line, text_, bar().font(), systemColor(SystemColor::ButtonText), alignment_);
}

ClockPane::ClockPane(ToolBar& bar) : StatusPane(bar, clockWidth, " 00:00 AM", Alignment::Centre) {}

void ClockPane::update(TimeOfDay time) {
    const auto [hour, minute, second] = time;
    const int hourOnDial = (hour + hoursOnDial - 1) % hoursOnDial + 1;
    setText(use24Hour_
                ? zeroPadded(hour, 2) + ':' + zeroPadded(minute, 2) + ':' + zeroPadded(second, 2)
                : ' ' + zeroPadded(hourOnDial, 2) + ':' + zeroPadded(minute, 2) +
                      (hour < hoursOnDial ? " AM" : " PM"));
}

KeyStatePane::KeyStatePane(ToolBar& bar, int width, Key key, std::string_view onText)
    : StatusPane(bar, width, onText, Alignment::Centre), key_(key), onText_(onText) {}

void KeyStatePane::update() {
    setText(isKeyToggled(key_) ? onText_ : "");
}

}  // namespace kelm
