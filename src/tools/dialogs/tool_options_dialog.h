#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resources/dialogs/tool_dialogs.h"
#include "tools/spawn/tool_descriptor.h"
#include "ui/dialogs/delete_key_list_box.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Edits the list of tools in place. A change that is refused leaves the list as it was.
class ToolOptionsDialog : public DialogBase {
public:
    ToolOptionsDialog(DialogContext context, std::vector<ToolDescriptor>& tools, int maxTools);

private:
    void onKindClicked();
    void onSelect();
    void onFind();
    void onAdd();
    void onUpdate();
    void onDelete();

    /// The tool that the controls describe; none, after a report, when it could not be run or kept.
    std::optional<ToolDescriptor> validate();
    bool fitsRecord(std::string_view text, int maxLength, Edit& edit);

    void showTool(const ToolDescriptor& tool);
    void startAfresh();
    void updateButtons();

    std::vector<ToolDescriptor>& tools_;
    int maxTools_;
    std::string savedProgram_;  ///< What the program edit held before a command line took it over.

    DeleteKeyListBox list_{*this, ToolControl::Tools};
    Edit program_{*this, ToolControl::Program};
    Edit menuText_{*this, ToolControl::MenuText};
    Edit arguments_{*this, ToolControl::Arguments};
    Edit directory_{*this, ToolControl::Directory};
    RadioGroup<ToolKind> kind_{*this,
                               {{ToolControl::Windows, ToolKind::WindowsProgram},
                                {ToolControl::Dos, ToolKind::DosProgram},
                                {ToolControl::CommandLine, ToolKind::CommandLine}}};
    RadioGroup<ShowMode> showMode_{*this,
                                   {{ToolControl::RunNormal, ShowMode::Normal},
                                    {ToolControl::RunHidden, ShowMode::Hidden},
                                    {ToolControl::RunMinimized, ShowMode::Minimized},
                                    {ToolControl::RunMaximized, ShowMode::Maximized}}};
    CheckBox capture_{*this, ToolControl::Capture};
    CheckBox askArguments_{*this, ToolControl::AskArguments};
    PushButton find_{*this, ToolControl::Find};
    PushButton add_{*this, ToolControl::Add};
    PushButton update_{*this, ToolControl::Update};
    PushButton delete_{*this, ToolControl::Delete};
};

}  // namespace kelm
