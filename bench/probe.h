#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>

namespace kelm {

using Clock = std::chrono::steady_clock;

/// Presses keys and watches pixels through the X server, knowing nothing of the program. It looks
/// at one upright strip of the text, far from the caret, the toolbar's buttons and the status bar.
/// A wait that leads to nothing ends the measurement with a message.
class Probe {
public:
    using Pixels = std::string;

    Probe();
    ~Probe() { XCloseDisplay(display_); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    /// Waits until a window has appeared and has the focus, and watches it from then on.
    void watchNextWindow();
    void awaitEmptyDesktop();

    void hold(KeySym key, bool down);
    void press(KeySym key);

    /// Presses the key, and gives the time until the strip has changed.
    Clock::duration timeKey(KeySym key);

    /// The moment of the drawing that made the strip look right.
    Clock::time_point awaitPixels(const std::function<bool(const Pixels&)>& lookRight);

    Pixels pixels() const;

private:
    XEvent nextEvent();
    bool drewInStrip(const XEvent& event) const;
    bool drewMeanwhile();
    Window firstWindow() const;
    Window focusedWindow() const;

    Display* display_;
    int damageEvent_ = 0;
    Window window_ = None;
};

}  // namespace kelm
