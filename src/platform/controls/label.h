#pragma once

#include "platform/controls/control.h"

namespace kelm {

/// Binds an `output` or a `centredText`.
class Label : public Control {
public:
    Label(Dialog& dialog, ControlId id) : Control(dialog, id) {}

    void setText(std::string_view text);
};

}  // namespace kelm
