#pragma once

#include <string>
#include <string_view>

// Two starts show on the same display when these names are equal, however the environment spells
// it. An X display is its host and number: ":61", ":61.0" and "unix:61" are one display, and the
// screen is left out, since whoever sits at a display sees all its screens. "localhost:61" is not
// ":61": over a forwarded connection it is another machine's display.

namespace kelm {

/// The name of the X display that DISPLAY names.
std::string xDisplayName(std::string_view display);

/// The socket of the Wayland compositor that WAYLAND_DISPLAY names, in the runtime directory unless
/// the name is a path; which also names the compositor. Empty without a runtime directory to find
/// a name in.
std::string waylandSocket(std::string_view display, std::string_view runtimeDirectory);

}  // namespace kelm
