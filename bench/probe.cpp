/*
 * Turns the events of one X connection into timings. watchNextWindow must pick a window before any
 * strip is read, as `window_` decides where the pixels come from. The waits all draw on nextEvent,
 * which ends the process when nothing arrives for too long. A key's time runs from the faked press
 * to the last drawing seen before the strip satisfied the caller.
 */
#include "probe.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdlib>
#include <iostream>

namespace kelm {
namespace {

constexpr auto patience = std::chrono::seconds(20);

/// Where the sample's lines have their numbers, so that no two pages look alike.
constexpr XRectangle strip{.x = 700, .y = 0, .width = 100, .height = 600};

[[noreturn]] void giveUp(const char* reason) {
    std::cerr << reason << '\n';
    std::exit(EXIT_FAILURE);
}

bool touchesStrip(const XRectangle& area) {
    return area.x < strip.x + strip.width && strip.x < area.x + area.width &&
           area.y < strip.y + strip.height;
}

}  // namespace

Probe::Probe() : display_(XOpenDisplay(nullptr)) {
    int firstError = 0;
    if (!display_ || !XDamageQueryExtension(display_, &damageEvent_, &firstError)) {
        giveUp("There is no display that reports damage.");
    }
    XAutoRepeatOff(display_);
    // Changes to the list of windows arrive as property events on the root, and wake the waits for
    // windows.
    XSelectInput(display_, DefaultRootWindow(display_), PropertyChangeMask);
    XSync(display_, False);
}

void Probe::watchNextWindow() {
    while (firstWindow() == None) {
        nextEvent();
    }
    window_ = firstWindow();
    // Raw rectangles report every drawing, without the damage having to be subtracted in between.
    XDamageCreate(display_, window_, XDamageReportRawRectangles);
    // Selected before the focus is asked for, so that a change after the asking still brings an
    // event.
    XSelectInput(display_, window_, FocusChangeMask);
    while (focusedWindow() != window_) {
        nextEvent();
    }
}

void Probe::awaitEmptyDesktop() {
    while (firstWindow() != None) {
        nextEvent();
    }
}

void Probe::hold(KeySym key, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down, CurrentTime);
}

void Probe::press(KeySym key) {
    hold(key, true);
    hold(key, false);
    XFlush(display_);
}

Clock::duration Probe::timeKey(KeySym key) {
    const Pixels before = pixels();
    // Drops the events of earlier drawing, which could otherwise be taken for the answer to this
    // key.
    XSync(display_, /*discard=*/True);
    const auto start = Clock::now();
    press(key);
    return awaitPixels([&](const Pixels& now) { return now != before; }) - start;
}

Clock::time_point Probe::awaitPixels(const std::function<bool(const Pixels&)>& lookRight) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        if (!drewInStrip(nextEvent())) continue;
        Clock::time_point drawn;
        Pixels seen;
        // What is drawn while the server is being asked may or may not be in its answer.
        do {
            // Taken before the image is fetched, so that the fetch itself is not counted.
            drawn = Clock::now();
            seen = pixels();
        } while (drewMeanwhile());
        if (lookRight(seen)) return drawn;
    }
    giveUp("The window did not show what was expected.");
}

Probe::Pixels Probe::pixels() const {
    // The window must be viewable and cover the strip, thus be at least 800 by 600, or the request
    // fails.
    XImage* image = XGetImage(display_, window_, strip.x, strip.y, strip.width, strip.height,
                              AllPlanes, ZPixmap);
    Pixels copy(image->data, image->bytes_per_line * image->height);
    XDestroyImage(image);
    return copy;
}

XEvent Probe::nextEvent() {
    pollfd connection{.fd = ConnectionNumber(display_), .events = POLLIN};
    // Xlib may already hold events that it read along with a reply. poll sees only the socket, so
    // the queue is checked first.
    while (XPending(display_) == 0) {
        if (poll(&connection, 1, std::chrono::milliseconds(patience).count()) == 0) {
            giveUp("Nothing happens on the display.");
        }
    }
    XEvent event;
    XNextEvent(display_, &event);
    return event;
}

bool Probe::drewInStrip(const XEvent& event) const {
    return event.type == damageEvent_ + XDamageNotify &&
           touchesStrip(reinterpret_cast<const XDamageNotifyEvent&>(event).area);
}

bool Probe::drewMeanwhile() {
    bool drew = false;
    // XQLength counts only events already read, so this does not block. It empties the queue
    // rather than stop at the first hit.
    while (XQLength(display_) > 0) {
        drew |= drewInStrip(nextEvent());
    }
    return drew;
}

Window Probe::firstWindow() const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display_, DefaultRootWindow(display_),
                       XInternAtom(display_, "_NET_CLIENT_LIST", False), 0, 1, False, XA_WINDOW,
                       &type, &format, &count, &rest, &value);
    // Data of format 32 come as an array of long, the size of a Window; a missing property gives a
    // count of 0.
    const Window first = count > 0 ? *reinterpret_cast<Window*>(value) : None;
    XFree(value);
    return first;
}

Window Probe::focusedWindow() const {
    Window focused = None;
    int revertsTo = 0;
    XGetInputFocus(display_, &focused, &revertsTo);
    return focused;
}

}  // namespace kelm
