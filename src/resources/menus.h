#pragma once

#include <string_view>

#include "platform/window/menu.h"
#include "resources/commands.h"

namespace kelm {

/// The popups of the menu bar, in their order.
enum class Popup { File, Edit, View, Options, Macros, Tools, Project, Compiler, Window, Help };

inline Menu& popupOf(MenuBar& menuBar, Popup popup) {
    return menuBar[static_cast<int>(popup)];
}

/// Without key texts, which come from the keymap.
MenuBar mainMenuBar();

/// What the right mouse button opens in a document.
Menu editPaneMenu();

/// The line that the status bar shows while the user is on a command's item or button.
std::string_view helpTextOf(Command command);

}  // namespace kelm
