#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/macros/keyboard_macro.h"
#include "platform/window/menu.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

struct MacroMenuItem {
    static constexpr int maxMenuText = 40;
    static constexpr int maxPath = 255;

    std::string menuText;
    std::string path;

    bool operator==(const MacroMenuItem&) const = default;
};

/// The macro files that the user has put on the Macros menu. It loads itself when built.
class MacroMenuList {
public:
    static constexpr int maxItems = 15;

    explicit MacroMenuList(DialogContext context);

    std::span<const MacroMenuItem> items() const { return items_; }

    /// Puts the items at the end of the Macros popup, in place of those that were there. Their key
    /// texts are left to the keymap.
    void rebuildMenu(Menu& menu) const;

    /// Loads the file of an item, counted from 1, for the caller to play.
    bool playItem(int number, KeyboardMacro& macro) const;

    /// Saves the list if the user changed it.
    void runOptionsDialog();

    /// Both ask for the file first. False when the user cancelled or the file failed.
    bool loadMacroFile(KeyboardMacro& macro) const;
    bool saveMacroFile(const KeyboardMacro& macro) const;

private:
    void load();
    void save() const;

    DialogContext context_;
    std::vector<MacroMenuItem> items_;
};

}  // namespace kelm
