#pragma once

namespace kelm {

/// Gives every window the bevelled grey look, whatever the desktop's theme.
void applyClassicLook();

}  // namespace kelm
