#pragma once

#include <string>
#include <string_view>

namespace kelm {

/// The text without the escape sequences that steer a terminal: colours and cursor moves, window
/// titles, links, and the like. A program that believes it writes to a terminal puts them among
/// its words, where a list would show them and a pattern would trip over them.
std::string withoutTerminalControls(std::string_view text);

}  // namespace kelm
