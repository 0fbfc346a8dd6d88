#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/reporter.h"
#include "platform/window/timer.h"
#include "ui/bars/status_pane.h"
#include "ui/bars/tool_bar.h"

namespace kelm {

/// The panes that a status bar has beside its message.
struct StatusOptions {
    bool clock = false;
    bool numLock = false;
    bool scrollLock = false;
    bool capsLock = false;
};

/// The bar in which the editor reports. Help texts lie over the message for a while.
class StatusBar : public ToolBar, public Reporter {
public:
    StatusBar(FrameWindow& frame, Edge edge, int thickness, StatusOptions options);

    void showMessage(std::string_view text, Clearing clearing) override;
    void showNotice(std::string_view text) override;
    void showHelpText(std::string_view text) override;
    void restoreMessage() override;

    /// Takes away a message that clears itself, if its time is up at that `runningTime`.
    void expireMessage(Milliseconds now);

    /// What the message pane shows: the message or a help text.
    const std::string& shownText() const { return messagePane_.text(); }

    void setUse24Hour(bool use24Hour);

    /// A failure reported until then stays in sight until the user's first key or click in the
    /// frame, or command, whatever the start-up shows after it, such as the path of the first
    /// document; answering a box that the start-up raised is no such act. Several wait their turn
    /// and come into sight one by one, the next at each act of the user's, and failures reported
    /// meanwhile join them. Failures after the start-up give way to the next message.
    void endStartUp() { startingUp_ = false; }

protected:
    /// In a border of its own, next from the far end.
    template <typename Control, typename... Arguments>
    Control& addPane(Arguments... arguments) {
        return addGroup<ShareGroup>(Placement::FarEnd, Border::Sunken).add<Control>(arguments...);
    }

private:
    void show(std::string_view text, Clearing clearing);
    void onUserActed(UserAct act);
    void onTick();

    StatusPane& messagePane_;
    ClockPane* clockPane_ = nullptr;
    std::vector<KeyStatePane*> keyPanes_;
    std::string message_;
    Clearing clearing_ = Clearing::Stays;
    Milliseconds shownAt_{};
    Milliseconds paintedAt_{};
    Timer tick_;

    bool startingUp_ = true;
    /// The first is in sight.
    std::deque<std::string> heldFailures_;
    /// The last act was a key or a click, and no command has come of it yet.
    bool inputCounted_ = false;
    Connection userActs_;
};

}  // namespace kelm
