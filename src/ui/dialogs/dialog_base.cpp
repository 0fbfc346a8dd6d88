/*
 * Opens a dialog at its remembered place or centred on its owner, and stores the place when it
 * ends. Places are kept as offsets from the owner's origin, in a section of the ini file named
 * after the dialog's number. A dialog numbered `None` is neither restored nor saved.
 */
#include "ui/dialogs/dialog_base.h"

#include <algorithm>

#include "platform/controls/message_box.h"
#include "platform/window/placement.h"

namespace kelm {
namespace {

constexpr std::string_view xKey = "XPos";
constexpr std::string_view yKey = "YPos";

}  // namespace

DialogBase::DialogBase(DialogContext context, const DialogLayout& layout, DialogNumber number)
    : Dialog(context.owner, layout), context_(std::move(context)), number_(number) {}

DialogBase::~DialogBase() {
    // A dialog destroyed while it is still visible has its place saved here.
    if (isVisible()) savePosition();
}

DialogContext DialogBase::innerContext() {
    return {*this, context_.configuration, context_.reporter, context_.showHelp};
}

bool DialogBase::ask(std::string_view question, std::string_view caption) const {
    // Before the dialog is visible, the box belongs to the owner instead.
    return showMessageBox(isVisible() ? this : &owner(), question, caption,
                          MessageButtons::YesNo) == Answer::Yes;
}

void DialogBase::showError(std::string_view text) const {
    showMessageBox(isVisible() ? this : &owner(), text, errorCaption);
}

bool DialogBase::onHelp() {
    if (context_.showHelp) context_.showHelp(helpNumber());
    return true;
}

void DialogBase::onOpen() {
    if (!restorePosition()) centreOnOwner(*this, owner());
    // Read back after the placing, because the window may have been held on the screen at another
    // point than the one asked for.
    placedAt_ = screenRect().origin();
}

void DialogBase::onEnd() {
    savePosition();
}

std::string DialogBase::positionSection() const {
    return "Dialog" + std::to_string(static_cast<int>(number_));
}

bool DialogBase::restorePosition() {
    if (number_ == DialogNumber::None) return false;
    const auto offset = [this](std::string_view key) {
        constexpr int beyondAnyScreen = 100'000;
        // The limit keeps a damaged entry from overflowing when the owner's origin is added below.
        return std::clamp(configuration().iniFile().readInt(positionSection(), key, 0),
                          -beyondAnyScreen, beyondAnyScreen);
    };
    const int x = offset(xKey);
    const int y = offset(yKey);
    // A missing key reads as 0, so a 0 in either offset leaves the dialog to be centred.
    if (x == 0 || y == 0) return false;

    const Point base = owner().screenRect().origin();
    placeOnScreen(*this, {base.x + x, base.y + y});
    return true;
}

void DialogBase::savePosition() {
    if (number_ == DialogNumber::None) return;
    // Where the editor put the dialog, whether in the middle or held on the screen, is no choice
    // of the user's: what was remembered before stays as it was.
    const Point origin = screenRect().origin();
    if (origin == placedAt_) return;
    // With the owner at 100, 50 and the dialog at 300, 200 this stores 200 and 150. If the owner
    // is at 400, 50 next time, the dialog asks for 600, 200.
    const Point base = owner().screenRect().origin();
    configuration().iniFile().writeInt(positionSection(), xKey, origin.x - base.x);
    configuration().iniFile().writeInt(positionSection(), yKey, origin.y - base.y);
}

}  // namespace kelm
