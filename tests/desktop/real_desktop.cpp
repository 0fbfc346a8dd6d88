/*
 * Builds a private desktop for each test from child processes: an X server, then a window manager,
 * then the editor, each needing the one before it. Input goes through xdotool, and the state of
 * the desktop is read back from the output of xdotool and xwininfo. As the editor reacts in its
 * own time, the checks poll through eventually() and, on failure, report what was seen last.
 */
#include "desktop/real_desktop.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <regex>
#include <sstream>
#include <thread>

namespace kelm {
namespace {

using namespace std::chrono_literals;

Words followedBy(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

std::string xdotool(const Words& words) {
    // Reading the output to its end also waits for xdotool, so successive calls send their input
    // in order.
    return OutsideProgram(followedBy({"xdotool"}, words)).output();
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        // The time is looked at only after the condition has failed, so a condition that holds at
        // once succeeds without a sleep.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

void RealDesktop::SetUp() {
    // The server picks a free display, and names it once it is ready.
    server_.emplace(Words{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten",
                          "tcp", "-noreset"});
    // Blocks until the server has written its display number. An empty line means that it ended
    // without one.
    const std::string display = server_->readLine();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    // The line still has its newline: "7\n" becomes ":7". Programs started from here on inherit
    // this environment, so it must be set before the window manager and the editor start.
    setenv("DISPLAY", (":" + display.substr(0, display.size() - 1)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    for (const char* variable : {"KELM_HOME", "HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        setenv(variable, home.path().c_str(), 1);
    }
    ASSERT_EQ(chdir(work.path().c_str()), 0);

    windowManager_.emplace(Words{"openbox", "--sm-disable", "--startup", "echo ready"});
    // The startup command prints "ready"; other lines before it are skipped. An empty line means
    // that the output has ended, and without that check the loop would never finish.
    for (std::string line; line != "ready\n";) {
        line = windowManager_->readLine();
        ASSERT_FALSE(line.empty()) << "openbox did not start";
    }
}

void RealDesktop::startEditor(const Words& arguments, std::string_view title) {
    // If an editor is already held, emplace destroys it first, which ends that process before the
    // new one starts.
    editor.emplace(followedBy({KELM_PROGRAM}, arguments));
    ASSERT_TRUE(focusComesTo(title));
}

std::optional<int> RealDesktop::startAgain(const Words& arguments) {
    OutsideProgram second(followedBy({KELM_PROGRAM}, arguments));
    // The result of the wait is not needed: a start that is still running has no exit code, and is
    // killed when `second` goes out of scope.
    eventually([&] { return second.exitCode().has_value(); });
    return second.exitCode();
}

void RealDesktop::loseDisplay() {
    server_->kill(SIGTERM);
}

void RealDesktop::press(std::string_view keys) {
    std::istringstream stream{std::string(keys)};
    xdotool(followedBy({"key"}, Words(std::istream_iterator<std::string>(stream), {})));
}

void RealDesktop::pressHolding(const std::string& modifier, std::string_view keys) {
    xdotool({"keydown", modifier});
    press(keys);
    xdotool({"keyup", modifier});
}

void RealDesktop::pressAhead(std::string_view keys) {
    ::kill(editor->id(), SIGSTOP);
    press(keys);
    ::kill(editor->id(), SIGCONT);
}

void RealDesktop::type(std::string_view text) {
    xdotool({"type", "--", std::string(text)});
}

void RealDesktop::click(int x, int y) {
    // "%1" is the window that getactivewindow found, so x and y count from its corner, not from
    // the screen's.
    xdotool({"getactivewindow", "mousemove", "--window", "%1", std::to_string(x), std::to_string(y),
             "click", "1"});
}

std::string RealDesktop::focusedTitle() {
    // The shell drops xdotool's complaint when no window has the focus. The title is then empty
    // and pollers simply ask again; otherwise it ends with a newline.
    return OutsideProgram({"sh", "-c", "xdotool getwindowfocus getwindowname 2>/dev/null"})
        .output();
}

/// xdotool counts the caption twice, and not always: the window's own record tells where it lies.
RealDesktop::Placement RealDesktop::focusedPlacement() {
    const std::string record =
        OutsideProgram({"sh", "-c", "xwininfo -id $(xdotool getwindowfocus) 2>/dev/null"}).output();
    const auto field = [&record](const char* name) {
        std::smatch found;
        std::regex_search(record, found, std::regex(std::string(name) + ": +(-?[0-9]+)"));
        // A field that the record lacks, as when the window has just gone, counts as 0.
        return found.empty() ? 0 : std::atoi(found[1].str().c_str());
    };
    return {.x = field("Absolute upper-left X"),
            .y = field("Absolute upper-left Y"),
            .width = field("Width"),
            .height = field("Height")};
}

testing::AssertionResult RealDesktop::comesCentredOn(const Placement& other) {
    const auto centred = [&](const Placement& window) {
        // Compares doubled centres to avoid halves, so 4 means 2 pixels. A window at x 100 and 200
        // wide gives 400; a place at x 0 and 398 wide gives 398, and the difference of 2 passes.
        return std::abs(2 * window.x + window.width - 2 * other.x - other.width) <= 4 &&
               std::abs(2 * window.y + window.height - 2 * other.y - other.height) <= 4;
    };
    Placement window;
    const bool came = eventually([&] { return centred(window = focusedPlacement()); });
    return testing::AssertionResult(came)
           << "It lies at " << window.x << "," << window.y << " (" << window.width << "x"
           << window.height << ") over " << other.x << "," << other.y << " (" << other.width << "x"
           << other.height << ")";
}

testing::AssertionResult RealDesktop::focusComesTo(std::string_view title) {
    std::string seen;
    const bool came = eventually([&] {
        seen = focusedTitle();
        // A part of the title is enough, so "a.c" is also found in "a.c*".
        return seen.find(title) != std::string::npos;
    });
    return testing::AssertionResult(came) << "The focus is on: " << seen;
}

testing::AssertionResult RealDesktop::messageBoxComes() {
    constexpr int widestBox = 800;
    std::string seen;
    const bool came = eventually([&] {
        seen = focusedTitle();
        return seen == "Kelm for Windows\n" && focusedPlacement().width < widestBox;
    });
    return testing::AssertionResult(came) << "The focus is on: " << seen;
}

testing::AssertionResult RealDesktop::fileBecomes(std::string_view name,
                                                  std::string_view contents) {
    const bool became = eventually([&] { return work.read(name) == contents; });
    return testing::AssertionResult(became) << name << " holds:\n" << work.read(name);
}

}  // namespace kelm
