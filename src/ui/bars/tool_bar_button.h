#pragma once

#include "ui/bars/bar_control.h"

namespace kelm {

/// A toggle changes between up and down with each click. A radio button goes down and stays there
/// until one of its partners does.
enum class ButtonKind { Push, Toggle, Radio };

/// A bevelled button that shows one picture of its bar's strip and sends its command to the frame.
class ToolBarButton : public BarControl {
public:
    ToolBarButton(ToolBar& bar, Command command, int imageIndex, ButtonKind kind = ButtonKind::Push,
                  ToolBarButton* partner = nullptr);
    ~ToolBarButton() override;

    bool isDown() const { return down_; }

    Size wantedSize() const override;
    void enable(bool enabled) override;
    void setDown(bool down) override;

private:
    void onPaint(Canvas& canvas, Rect area) override;
    void onButtonDown(const MouseEvent& event) override;
    void onMouseMove(const MouseEvent& event) override;
    void onButtonUp(const MouseEvent& event) override;

    void setPressed(bool pressed);
    int depth() const;
    void drawEdges(Canvas& canvas) const;

    int imageIndex_;
    ButtonKind kind_;
    ToolBarButton* nextInRing_ = this;
    bool enabled_ = true;
    bool captured_ = false;
    bool pressed_ = false;
    bool down_ = false;
};

}  // namespace kelm
