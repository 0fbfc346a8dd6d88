#pragma once

#include <functional>
#include <string_view>

#include "commands/keymap/prefix_key_list.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// Puts the keymap of that name in force. False when the built-in one had to take its place.
using ApplyKeymap = std::function<bool(std::string_view name)>;

/// Lets the user create, edit, delete, import, export and apply keymaps.
void runKeyboardOptionsDialog(const DialogContext& context, const PrefixKeyList& prefixKeys,
                              ApplyKeymap applyKeymap);

}  // namespace kelm
