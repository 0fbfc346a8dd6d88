#pragma once

#include <optional>
#include <vector>

#include "commands/macros/macro_menu_list.h"
#include "resources/dialogs/macro_dialogs.h"
#include "ui/dialogs/delete_key_list_box.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Edits the items of the Macros menu in place: each change stands, however the dialog is left.
class MacroOptionsDialog : public DialogBase {
public:
    MacroOptionsDialog(const DialogContext& context, std::vector<MacroMenuItem>& items);

private:
    void onSelect();
    void onFind();
    void onAdd();
    void onUpdate();
    void onDelete();

    /// What the edits hold. None, with a message, when its file will not do.
    std::optional<MacroMenuItem> enteredItem();
    void removeItem(int index);
    void resetDetails();
    void updateButtons();

    std::vector<MacroMenuItem>& items_;  ///< In step with the lines of the list.

    Edit path_{*this, MacroControl::Path};
    Edit menuText_{*this, MacroControl::MenuText};
    DeleteKeyListBox list_{*this, MacroControl::Items};
    PushButton find_{*this, MacroControl::Find};
    PushButton add_{*this, MacroControl::Add};
    PushButton update_{*this, MacroControl::Update};
    PushButton delete_{*this, MacroControl::Delete};
};

}  // namespace kelm
