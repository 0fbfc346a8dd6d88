#pragma once

#include <deque>

#include "foundation/private_clipboard.h"
#include "resources/dialogs/option_dialogs.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Edits the user's file types for the file dialogs. Update stores them in the configuration.
class FilterOptionsDialog : public DialogBase {
public:
    FilterOptionsDialog(DialogContext context, PrivateClipboard& clipboard);

private:
    void onOk() override;

    std::deque<Edit> filters_;
    CheckBox useDefaults_{*this, FilterControl::UseDefaults};
    PushButton example_{*this, FilterControl::Example};
};

}  // namespace kelm
