#pragma once

#include <string>
#include <string_view>

#include "platform/system/clock.h"
#include "ui/bars/bar_control.h"

namespace kelm {

/// A line of text on a bar. It grows beyond `width` where `widestText`, or a longer text, would not
/// fit.
class StatusPane : public BarControl {
public:
    explicit StatusPane(ToolBar& bar, int width = 0, std::string_view widestText = {},
                        Alignment alignment = Alignment::Left);

    const std::string& text() const { return text_; }

    /// Repaints only when the text is another.
    void setText(std::string_view text);

    Size wantedSize() const override;

private:
    void onPaint(Canvas& canvas, Rect area) override;

    int width_;
    std::string widestText_;
    Alignment alignment_;
    std::string text_;
};

class ClockPane : public StatusPane {
public:
    explicit ClockPane(ToolBar& bar);

    void setUse24Hour(bool use24Hour) { use24Hour_ = use24Hour; }
    void update(TimeOfDay time);

private:
    bool use24Hour_ = false;
};

/// Shows its text while a lock key is on.
class KeyStatePane : public StatusPane {
public:
    KeyStatePane(ToolBar& bar, int width, Key key, std::string_view onText);

    void update();

private:
    Key key_;
    std::string onText_;
};

}  // namespace kelm
