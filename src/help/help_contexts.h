#pragma once

#include <string_view>

#include "resources/commands.h"
#include "resources/dialogs/dialog_numbers.h"

// A context is the name that a topic has in docs/manual.

namespace kelm {

inline constexpr std::string_view contentsContext;
inline constexpr std::string_view keysContext = "keys";
inline constexpr std::string_view usingHelpContext = "using-help";

/// The contents, for a dialog without a topic.
std::string_view helpContextOf(DialogNumber dialog);

/// The topic of the dialog that a menu item opens, else that of its menu, else the contents.
std::string_view helpContextOf(Command command);

}  // namespace kelm
