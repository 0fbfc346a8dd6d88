#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/application.h"
#include "platform/window/pane.h"

namespace kelm {

/// A desktop without a screen, and a user at it. Make it before any window.
///
/// Input takes the road that real input takes, and each action settles before it returns. Keys go
/// to the open menu, else the modal dialog, else the window that has the desktop's focus, so the
/// frame must have been shown. An action that opens a modal dialog or tracks a menu returns only
/// when that has closed: say beforehand what to do there, with `whenModal` or `whenMenuOpens`.
class TestDesktop {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    TestDesktop();
    ~TestDesktop();

    Application& application() { return application_; }

    /// Turns the program's loop until nothing waits.
    void settle();

    /// Turns the loop until the condition holds. False if it has not after many seconds.
    bool waitUntil(const Condition& condition);

    /// Runs the action once, from whichever loop is turning when the condition holds. Several take
    /// their turns in order.
    void when(Condition condition, Action action);
    void whenModal(Action action);
    void whenMenuOpens(Action action);

    /// Whole strokes, modifiers and all, parted by blanks: "Ctrl+Shift+Left F5 Num+5". The names
    /// are Qt's (Return, Esc, Backspace, Del, Ins, PgUp, Space) or Escape, Delete, PageUp and so
    /// on.
    void press(std::string_view strokes);

    /// One key: "Shift", "Ctrl", "End". A second `keyDown` is an auto-repeat, and a modifier that
    /// is down counts for all other input.
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);

    /// Document bytes; '\n' is Return and '\t' is Tab.
    void type(std::string_view text);

    /// Points lie in the window's client area.
    void mousePress(const Window& window, Point point, MouseButton button = MouseButton::Left);
    void mouseMove(const Window& window, Point point);
    void mouseRelease(const Window& window, Point point, MouseButton button = MouseButton::Left);
    void click(const Window& window, Point point, MouseButton button = MouseButton::Left);
    void doubleClick(const Window& window, Point point);

    /// Positive notches turn the wheel away from the user, which scrolls up.
    void wheel(const Window& window, int notches);

    /// Menus and items go by their labels without '&' and key text: ("File", "Save As...").
    void openMenu(std::string_view title);
    void chooseFromMenu(std::string_view title, std::string_view item);

    /// The menu of a child of the frame, at its icon.
    void openSystemMenu(const Window& child);

    /// These act on the open menu. A separator is listed as "-"; a hidden item is not listed.
    std::vector<std::string> menuItems() const;
    void pointAtItem(std::string_view item);
    void chooseItem(std::string_view item);

    /// As the window's close box does.
    void requestClose(const Window& window);
    void dropFiles(const Window& window, const std::vector<std::string>& paths);

    /// The clipboard's text as other programs take and give it: UTF-8, with LF line ends.
    std::string clipboardText() const;
    void setClipboardText(std::string_view text);

    /// As a keeper of the clipboard does, that takes over the text alone when it changes.
    void keepClipboardText() { setClipboardText(clipboardText()); }

    /// The caption as the desktop shows it.
    std::string captionOf(const Window& window) const;

    /// What is on the screen, stale pixels included, at a point of the client area.
    Color pixelAt(const Window& window, Point point);

    /// The same for an area, row by row.
    std::vector<Color> pixelsIn(const Window& window, Rect area);
    void saveScreenshot(const Window& window, const std::string& path);

    /// Repaints a frame or a dialog, and gives the bounds of what was stale in it. If anything was,
    /// shown.png and fresh.png in the current directory picture it before and after.
    std::optional<Rect> staleArea(const Window& window);

    /// Lets the loop run again after the application has quit.
    void reopen();

private:
    struct State;

    static std::unique_ptr<State> prepare();
    void watch();

    std::unique_ptr<State> state_;
    Application application_;
};

}  // namespace kelm
