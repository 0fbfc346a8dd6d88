#pragma once

#include <functional>

#include "platform/controls/control.h"

namespace kelm {

class Edit : public Control {
public:
    Edit(Dialog& dialog, ControlId id);

    std::string text() const;
    bool isEmpty() const { return text().empty(); }

    /// The text is never cut: the limit holds only for the user.
    void setText(std::string_view text);
    void clear() { setText({}); }

    /// Takes the focus with the whole text selected, ready to be typed over.
    void focusAndSelect();

    std::function<void()> onChange;
};

}  // namespace kelm
