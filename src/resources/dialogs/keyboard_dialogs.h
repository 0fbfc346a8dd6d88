/*
 * Numbers the controls of the two keymap dialogs and declares their layouts.
 */
#pragma once

#include <string>

#include "platform/controls/dialog_layout.h"

namespace kelm {

// Names without a number count on from the one above: Export is 289, CurrentName 3102 and NewName
// 3103.
enum class KeyboardControl {
    Apply = 120,
    Edit = 122,
    Delete = 201,
    New = 250,
    Import = 288,
    Export,
    Keymaps = 3101,
    CurrentName,
    NewName,
};

DialogLayout keyboardOptionsLayout();

enum class BindingControl {
    Alt = 3201,
    Shift,
    Control,
    CuaMarking,
    Functions,
    PrefixKey,
    KeyCode,
    Remove,
};

DialogLayout keyBindingLayout(std::string caption);

}  // namespace kelm
