#pragma once

#include "platform/graphics/image.h"
#include "platform/window/show_mode.h"
#include "platform/window/window.h"

namespace kelm {

class FrameWindow;

/// A window inside the frame, made by `FrameWindow::createChild` and hidden until it is shown.
/// The focus given to it goes on to the pane or list that fills it.
class MdiChild : public Window {
public:
    MdiChild(FrameWindow& frame, std::string_view title);

    FrameWindow& frame() const { return frame_; }

    void setIcon(const Image& icon);

    /// Shows it in that mode and makes it the active child. While the active child is maximised,
    /// `Normal` takes that over; `Restored` ends it.
    void show(ShowMode mode);

    /// Makes it visible and leaves the active child active, and in front when maximised.
    void showInactive();

    /// If a maximised child covers it, that one gives up the foot of the frame, and stays active.
    void uncover();

    /// Makes it the active child, with the focus. The frame's children know at once.
    void activate();

    /// Takes the window away without asking. The object lives on until the program's loop next
    /// turns, so whatever is running on it can finish.
    void close();

protected:
    /// The user wants it closed; answering false keeps it.
    virtual bool onClose() { return true; }

    /// It has become the active child, whether or not the frame has the desktop's focus.
    virtual void onMdiActivate() {}

private:
    friend struct MdiChildPeer;

    FrameWindow& frame_;
};

}  // namespace kelm
