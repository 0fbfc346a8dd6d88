#pragma once

namespace kelm {

/// Gives every window the bevelled grey look, whatever the desktop's theme.
void applyClassicLook();

/// A menu bar with this property set, or one that holds the focus, is run from the keyboard: its
/// titles are lit by the arrows and opened by their letters, and Escape from one of its menus goes
/// back to it. Any other bar gives the keys back as its menu closes.
inline constexpr char menuBarSelecting[] = "kelmMenuBarSelecting";

}  // namespace kelm
