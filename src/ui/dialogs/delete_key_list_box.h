#pragma once

#include <functional>

#include "platform/controls/list_box.h"

namespace kelm {

/// A list whose selected item the user can ask to remove with the Delete key.
class DeleteKeyListBox : public ListBox {
public:
    DeleteKeyListBox(Dialog& dialog, ControlId id);

    /// Called only while an item is selected.
    std::function<void()> onDeleteKey;
};

}  // namespace kelm
