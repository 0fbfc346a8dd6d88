#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/dialog_layout.h"
#include "platform/window/keys.h"
#include "platform/window/window.h"

namespace kelm {

/// The user's hands and eyes on one dialog. Acting on a control that is missing, hidden or disabled
/// fails the test. Texts are the bytes that the dialog itself would read.
class DialogUser {
public:
    struct Peer;

    /// Takes hold of a dialog that the test has shown without running it.
    explicit DialogUser(const Window& dialog);
    explicit DialogUser(std::shared_ptr<Peer> peer) : peer_(std::move(peer)) {}

    bool isOpen() const;
    std::string caption() const;
    Rect screenRect() const;

    /// Types over the whole text of an edit or a combo box.
    void type(ControlId id, std::string_view text);
    void click(ControlId id);
    void select(ControlId id, int index);
    void select(ControlId id, std::string_view item);
    void doubleClick(ControlId id, int index);
    void focus(ControlId id);

    /// As a right click on an edit or a combo box, which leaves its menu open.
    void openContextMenu(ControlId id);

    /// As a right click on an edit or a combo box, and a click on the item of its menu.
    void chooseFromContextMenu(ControlId id, std::string_view item);

    /// These two go to the control that has the focus. Alt with a letter is a mnemonic.
    void press(Key key, ShiftState shiftState = ShiftState::None);
    void type(std::string_view text);

    void ok() { click(StandardControl::Ok); }
    void cancel() { click(StandardControl::Cancel); }
    void clickCloseBox();
    void moveTo(Point origin);

    std::string text(ControlId id) const;

    /// The part of an edit's text that typing would replace.
    std::string selectedText(ControlId id) const;
    std::vector<std::string> items(ControlId id) const;
    std::optional<int> selection(ControlId id) const;
    bool isChecked(ControlId id) const;
    bool isEnabled(ControlId id) const;
    bool isVisible(ControlId id) const;
    bool hasFocus(ControlId id) const;

    /// Writes a PNG file.
    void screenshot(std::string_view path) const;

private:
    std::shared_ptr<Peer> peer_;
};

}  // namespace kelm
