#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/geometry.h"
#include "platform/window/keys.h"
#include "platform/window/signal.h"

namespace kelm {

/// The connection to the desktop and its queue of messages. One must exist before any window.
class Application {
public:
    /// Answers true to keep the key from the window that has the focus.
    using KeyFilter = std::function<bool(const KeyEvent&)>;

    /// `abandon` runs where Qt cannot start on the chosen display after all, just before the
    /// process ends without unwinding: it undoes what the start left for others to find.
    explicit Application(std::function<void()> abandon = {});
    ~Application();

    /// Sleeps until something happens, then dispatches it. Only the program's loop calls this:
    /// here posted calls run, held-back input is delivered and closed windows are deleted.
    void waitAndDispatch();

    /// Runs the idle hooks, unless messages are waiting.
    void runIdleQueue();
    [[nodiscard]] Connection addIdleHook(std::function<void()> hook);

    /// The filter sees each key meant for the frame, ahead of the menu bar's mnemonics, but none
    /// that a dialog or a menu has. When the frame loses the keyboard, held keys are released.
    void setKeyFilter(KeyFilter filter);

    void quit();
    bool isQuitting() const;

    struct Peer;

private:
    std::unique_ptr<Peer> peer_;
};

/// Picks the window system before the first Application connects to it. An X display wins where
/// there is one, since placing windows, raising the frame for a hand-over and reading the lock
/// keys need it; a platform that the user names in QT_QPA_PLATFORM decides alone. False when
/// there is nothing to show windows on. Should Qt still find no display, the process ends with
/// `noDisplay` on its error stream and status 1, as it would have here.
bool chooseDesktop(std::string_view noDisplay);

/// The display that `chooseDesktop` chose, the same name for every way of writing it. Empty for a
/// platform that shows windows to nobody, such as Qt's offscreen one.
std::string desktopDisplay();

/// Lets windows paint, timers fire and dialogs answer between the steps of a long operation. The
/// frame's keys and requests to close wait, in order, until the operation has ended; its mouse
/// clicks are dropped. Answers true when the program is quitting. Harmless without an Application.
bool pumpWaitingMessages();

/// Whether a command, a long operation, a menu or a modal dialog is under way beneath the caller.
bool isLoopNested();

/// Makes the call from the program's loop, in the order posted, as soon as that is not nested.
void postCall(std::function<void()> call);

/// The part of a screen that windows may use: of the one that shows the middle of the window, or
/// else of the main one.
Rect desktopRect(std::optional<Rect> window = std::nullopt);

}  // namespace kelm
