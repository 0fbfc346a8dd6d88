/*
 * Keeps a working copy of the commands beside a reference to the stored ones, so that leaving
 * without OK drops the edits.
 */
#pragma once

#include <vector>

#include "tools/compiler_commands.h"
#include "tools/dialogs/build_options_dialog.h"
#include "ui/dialogs/delete_key_list_box.h"

namespace kelm {

/// Edits how documents are compiled. Nothing changes unless it is confirmed.
class CompilerOptionsDialog : public BuildOptionsDialog {
public:
    CompilerOptionsDialog(DialogContext context, BuildSettings& settings,
                          CompilerCommands& commands);

private:
    void onOk() override;
    void onSelect();
    void onAdd();
    void onUpdate();
    void onDelete();

    void finishChange(const CompilerCommands::Refusal& refusal);
    void startAfresh();
    void updateButtons();

    // Belongs to the caller and must outlive the dialog.
    CompilerCommands& stored_;
    CompilerCommands edited_;
    // The entry index behind each list row. It must be refilled together with the list, or Update
    // and Delete would reach the wrong entry.
    std::vector<int> entryOfRow_;

    DeleteKeyListBox list_{*this, BuildControl::Commands};
    PushButton add_{*this, BuildControl::Add};
    PushButton update_{*this, BuildControl::Update};
    PushButton delete_{*this, BuildControl::Delete};
};

}  // namespace kelm
