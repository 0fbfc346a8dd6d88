#pragma once

#include "platform/controls/item_list.h"
#include "platform/window/keys.h"

namespace kelm {

/// Binds a `comboBox` or a `dropDownList`. It never completes what is typed, nor adds it to its
/// list. Selecting an item shows its text.
class ComboBox : public ItemList {
public:
    ComboBox(Dialog& dialog, ControlId id);

    std::optional<int> selection() const override;
    void select(std::optional<int> index) override;

    std::string text() const;
    bool isEmpty() const { return text().empty(); }
    void setText(std::string_view text);

    /// Takes the focus with the whole text selected, ready to be typed over.
    void focusAndSelect();

    /// The text has changed, by typing or by a pick from the list.
    std::function<void()> onChange;

    std::function<void()> onFocusLost;

    /// When set, receives every key but Tab and the modifiers, in place of the box and its dialog.
    std::function<void(KeyStroke)> onCaptureKey;

private:
    ItemModel& model() const override;
};

}  // namespace kelm
