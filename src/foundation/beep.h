#pragma once

#include "platform/window/feedback.h"

namespace kelm {

/// Sounds a beep unless the user has switched sound off.
void beep(Beep kind);

}  // namespace kelm
