#pragma once

#include "tools/dialogs/build_options_dialog.h"
#include "tools/sample_command.h"

namespace kelm {

/// Edits how a project is made. Nothing changes unless it is confirmed.
class ProjectOptionsDialog : public BuildOptionsDialog {
public:
    ProjectOptionsDialog(DialogContext context, BuildSettings& settings, SampleCommand& command);

private:
    void onModeChanged() final;
    void onOk() override;
    std::optional<SampleCommand> enteredCommand();

    SampleCommand& makeCommand_;
};

}  // namespace kelm
