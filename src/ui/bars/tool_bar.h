#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/pointer_list.h"
#include "platform/window/frame_window.h"
#include "ui/bars/control_group.h"
#include "ui/bars/image_strip.h"

namespace kelm {

/// A bar docked at an edge of the frame, holding groups of controls. It explains the control under
/// the mouse in the status bar. `setVisible` shows it, or gives its room to the child windows.
class ToolBar : public Pane {
public:
    ToolBar(FrameWindow& frame, Edge edge, int thickness);

    FrameWindow& frame() const { return frame_; }
    bool isHorizontal() const { return edge_ == Edge::Top || edge_ == Edge::Bottom; }

    template <typename Group>
    Group& addGroup(Placement placement, Border border = Border::None) {
        groups_.append(std::make_unique<Group>(*this, placement, border));
        return static_cast<Group&>(*groups_.last());
    }

    /// Places the groups. Runs by itself whenever the bar's size changes.
    void arrangeGroups();

    /// The first control with that id, in any group.
    BarControl* findControl(Command id) const;

    const Font& font() const { return font_; }
    void setFont(Font font);

    void setImages(ImageStrip strip) { images_ = std::move(strip); }
    void setDisabledImages(ImageStrip strip) { disabledImages_ = std::move(strip); }
    const std::optional<ImageStrip>& images(bool enabled) const {
        return enabled ? images_ : disabledImages_;
    }

    /// Help texts go to that bar from now on.
    void setStatusBar(ToolBar& bar) { statusBar_ = &bar; }

    /// From now on it also explains the menu item that the user is on.
    void attachMenuHelp();

    /// The mouse has come to a control, or has left it.
    void trackItem(const BarControl* control);

    virtual void showHelpText(std::string_view /*text*/) {}
    virtual void restoreMessage() {}

protected:
    void onPaint(Canvas& canvas, Rect area) override;
    void onSize(Size size) override;

private:
    Rect innerRect() const;
    void showHelp(std::string_view text);
    void clearHelp();

    FrameWindow& frame_;
    Edge edge_;
    Font font_;
    std::optional<ImageStrip> images_;
    std::optional<ImageStrip> disabledImages_;
    WeakRef<ToolBar> statusBar_;
    const BarControl* hoverControl_ = nullptr;
    bool helpShown_ = false;
    bool menuActive_ = false;
    std::vector<Connection> connections_;
    PointerList<std::unique_ptr<ControlGroup>> groups_;
};

}  // namespace kelm
