/*
 * Claims the Delete key even when nothing is selected, and reports any other key as not handled.
 */
#include "ui/dialogs/delete_key_list_box.h"

namespace kelm {

DeleteKeyListBox::DeleteKeyListBox(Dialog& dialog, ControlId id) : ListBox(dialog, id) {
    onKey = [this](KeyStroke stroke) {
        if (stroke.keyCode != Key::Delete) return false;
        if (selection() && onDeleteKey) onDeleteKey();
        return true;
    };
}

}  // namespace kelm
