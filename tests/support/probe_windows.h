/*
 * Windows for tests that note what happens to them. A frame opens children, each child holds one
 * pane, and their handlers store arguments or count calls in public members. A test works the
 * windows and then reads those members; it sets paint and mayClose beforehand to steer what a pane
 * draws and how a child answers a request to close.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window/frame_window.h"
#include "platform/window/scroll_pane.h"

namespace kelm {

/// A pane that paints what a test asks for, on white, and keeps what it is told.
struct ProbePane : ScrollPane {
    using ScrollPane::ScrollPane;

    void onPaint(Canvas& canvas, Rect area) override {
        canvas.fillRect(area, systemColor(SystemColor::Window));
        // An empty std::function throws when called, so a pane without paint stops at the
        // background.
        if (paint) paint(canvas);
    }
    void onScroll(Axis, ScrollCode code, int) override { scrolls.push_back(code); }
    void onChar(char character, ShiftState) override { typed += character; }
    // The words add up, each with a blank after it: a press and its release leave "down up ".
    void onButtonDown(const MouseEvent&) override { mouse += "down "; }
    void onDoubleClick(const MouseEvent&) override { mouse += "double "; }
    void onButtonUp(const MouseEvent&) override { mouse += "up "; }

    std::function<void(Canvas&)> paint;
    std::vector<ScrollCode> scrolls;
    std::string typed;
    std::string mouse;
};

struct ProbeChild : MdiChild {
    using MdiChild::MdiChild;

    bool onClose() override { return mayClose; }
    void onMdiActivate() override { ++activations; }

    ProbePane pane{*this};
    bool mayClose = true;
    int activations = 0;
};

struct ProbeFrame : FrameWindow {
    ProbeFrame() : FrameWindow("Frame") {}

    ProbeChild& open(std::string_view title, ShowMode mode = ShowMode::Normal) {
        auto& child = createChild<ProbeChild>(title);
        child.show(mode);
        return child;
    }

    bool onCommand(Command command) override {
        // Noted before the frame acts on it, so a command that sets off another stands first.
        commands.push_back(command);
        return FrameWindow::onCommand(command);
    }
    void onMenuHelp(std::optional<Command> command) override { helpAskedFor = command; }
    void onDropFiles(const std::vector<std::string>& paths) override { dropped = paths; }
    bool onClose() override {
        ++closeRequests;
        return false;
    }

    std::vector<Command> commands;
    std::optional<Command> helpAskedFor;
    std::vector<std::string> dropped;
    int closeRequests = 0;
};

}  // namespace kelm
