#pragma once

#include <functional>

#include "platform/controls/control.h"
#include "platform/graphics/canvas.h"

namespace kelm {

/// A control that is drawn on, over the dialog's background.
class Picture : public Control {
public:
    Picture(Dialog& dialog, ControlId id) : Control(dialog, id) {}

    void setDrawing(Size size, std::function<void(Canvas&)> draw);
};

}  // namespace kelm
