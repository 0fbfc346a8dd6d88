#include "ui/bars/status_bar.h"

#include <utility>

#include "platform/controls/message_box.h"
#include "resources/texts.h"

namespace kelm {
namespace {

using namespace std::chrono_literals;

constexpr Milliseconds tickInterval = 200ms;
constexpr Milliseconds messageLifetime = 7s;

/// A stream of progress messages is painted no more often than this.
constexpr Milliseconds paintInterval = 50ms;

constexpr int lockPaneWidth = 35;
constexpr int scrollLockPaneWidth = 40;

}  // namespace

StatusBar::StatusBar(FrameWindow& frame, Edge edge, int thickness, StatusOptions options)
    : ToolBar(frame, edge, thickness),
      messagePane_(addGroup<ShareGroup>(Placement::Share, Border::Sunken).add<StatusPane>()),
      tick_(tickInterval, [this] { onTick(); }),
      userActs_(frame.userActed.connect([this](UserAct act) { onUserActed(act); })) {
    const auto addKeyPane = [this](int width, Key key, std::string_view text) {
        keyPanes_.push_back(&addPane<KeyStatePane>(width, key, text));
    };
    if (options.clock) clockPane_ = &addPane<ClockPane>();
    if (options.numLock) addKeyPane(lockPaneWidth, Key::NumLock, "NUM");
    if (options.scrollLock) addKeyPane(scrollLockPaneWidth, Key::ScrollLock, "SCRL");
    if (options.capsLock) addKeyPane(lockPaneWidth, Key::CapsLock, "CAPS");
}

void StatusBar::showMessage(std::string_view text, Clearing clearing) {
    const bool failure = clearing == Clearing::Stays && !text.empty();
    if (!heldFailures_.empty()) {
        if (failure && text != heldFailures_.back()) heldFailures_.emplace_back(text);
        return;
    }
    if (failure && startingUp_ && userActs_) heldFailures_.emplace_back(text);
    show(text, clearing);
}

void StatusBar::show(std::string_view text, Clearing clearing) {
    clearing_ = clearing;
    shownAt_ = runningTime();
    if (text == message_) return;
    message_ = text;
    restoreMessage();

    // What follows may keep the loop from turning for a while.
    if (message_.empty() || shownAt_ - paintedAt_ < paintInterval) return;
    paintedAt_ = shownAt_;
    messagePane_.repaintNow();
}

void StatusBar::onUserActed(UserAct act) {
    // The command that a key or a click gives is still that one act.
    if (act == UserAct::Command && std::exchange(inputCounted_, false)) return;
    inputCounted_ = act == UserAct::Input;
    if (!heldFailures_.empty()) heldFailures_.pop_front();
    if (heldFailures_.empty()) {
        userActs_.reset();
        return;
    }
    show(heldFailures_.front(), Clearing::Stays);
}

void StatusBar::showNotice(std::string_view text) {
    showMessageBox(&frame(), text, productName);
}

void StatusBar::showHelpText(std::string_view text) {
    messagePane_.setText(text);
}

void StatusBar::restoreMessage() {
    messagePane_.setText(message_);
}

void StatusBar::expireMessage(Milliseconds now) {
    if (clearing_ == Clearing::Stays || now - shownAt_ < messageLifetime) return;
    clearing_ = Clearing::Stays;
    message_.clear();
    restoreMessage();
}

void StatusBar::setUse24Hour(bool use24Hour) {
    if (!clockPane_) return;
    clockPane_->setUse24Hour(use24Hour);
    clockPane_->update(localTimeOfDay());
}

void StatusBar::onTick() {
    for (KeyStatePane* pane : keyPanes_) {
        pane->update();
    }
    if (clockPane_) clockPane_->update(localTimeOfDay());
    expireMessage(runningTime());
}

}  // namespace kelm
