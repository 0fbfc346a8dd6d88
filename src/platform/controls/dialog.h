#pragma once

#include "platform/controls/dialog_layout.h"
#include "platform/graphics/font.h"
#include "platform/window/signal.h"
#include "platform/window/window.h"

namespace kelm {

/// A window of controls, built from a layout and hidden until it is run or shown. A derived dialog
/// binds the controls that it works with as members. The first control has the focus, unless the
/// constructor gives it to another.
class Dialog : public Window {
public:
    Dialog(Window& owner, const DialogLayout& layout);
    ~Dialog() override;

    Window& owner() const { return owner_; }

    /// Shows it and waits for its end, with the other windows locked. True when it was accepted.
    bool run();

    /// Shows it beside the other windows, with the focus.
    void show();

    /// Shows it with the other windows locked until its end, and returns at once.
    void showModal();

    /// Hides it. The object may be run or shown again.
    void end(bool accepted);

    /// Raised ahead of the handler of every push button, however that was pressed.
    Signal<> buttonPressed;

protected:
    /// The OK button.
    virtual void onOk() { end(true); }

    /// The Cancel button, Escape or the close box.
    virtual void onCancel() { end(false); }

    /// The Help button or F1. False when it has no help of its own, and F1 borrows its owner's.
    virtual bool onHelp() { return false; }

    /// It has its size and is about to appear.
    virtual void onOpen() {}

    /// It is about to disappear.
    virtual void onEnd() {}

private:
    friend struct DialogEvents;

    Window& owner_;
};

/// The font of the controls' texts.
Font dialogFont();

}  // namespace kelm
