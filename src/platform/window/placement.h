#pragma once

#include "platform/window/window.h"

namespace kelm {

/// Moves the window as near to that point as it can get without leaving the screen. One that is
/// too large keeps its top left corner in view.
void placeOnScreen(Window& window, Point origin);

/// Centres the window over its owner, as far as the screen allows.
void centreOnOwner(Window& window, const Window& owner);

/// Centres the window over the other, or over the desktop while the other does not show, a little
/// clear of the screen's edges.
void centreWindowOver(Window& window, const Window* other);

}  // namespace kelm
