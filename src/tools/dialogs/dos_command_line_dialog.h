#pragma once

#include "resources/dialogs/tool_dialogs.h"
#include "tools/spawn/tool_descriptor.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/history_combo_box.h"

namespace kelm {

/// Asks for a command line and the directory to run it in, starting from the last ones. The
/// directory is kept even after Cancel.
class DosCommandLineDialog : public DialogBase {
public:
    DosCommandLineDialog(DialogContext context, ToolDescriptor& command);

private:
    void onOk() override;
    void onCancel() override;
    void updateButton();

    ToolDescriptor& command_;
    Label program_{*this, ToolControl::Program};
    HistoryComboBox arguments_{*this, ToolControl::Arguments, configuration(), "KelmArg.his"};
    HistoryComboBox directory_{*this, ToolControl::Directory, configuration(), "KelmDir.his"};
    PushButton run_{*this, StandardControl::Ok};
};

}  // namespace kelm
