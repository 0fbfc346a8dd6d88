#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/dialogs/dialog_context.h"

// Both start in the macro directory, and give none after Cancel.

namespace kelm {

/// The use ends the prompt on the status bar: "loaded." or "used.".
std::optional<std::string> askMacroToOpen(const DialogContext& context, std::string_view use);
std::optional<std::string> askMacroToSave(const DialogContext& context);

}  // namespace kelm
