#pragma once

#include <QKeyEvent>

#include "platform/window/keys.h"

namespace kelm {

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);

/// The key itself, whatever Shift makes of it. `Key::None` for one without a virtual-key code.
KeyEvent keyEventOf(const QKeyEvent& event);

}  // namespace kelm
