#pragma once

#include "resources/dialogs/tool_dialogs.h"
#include "tools/spawn/tool_descriptor.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Lets the user change a tool's arguments and directory for one run.
class ProgramArgumentsDialog : public DialogBase {
public:
    ProgramArgumentsDialog(DialogContext context, ToolDescriptor& tool);

private:
    void onOk() override;

    ToolDescriptor& tool_;
    Label program_{*this, ToolControl::Program};
    Edit arguments_{*this, ToolControl::Arguments};
    Edit directory_{*this, ToolControl::Directory};
};

}  // namespace kelm
