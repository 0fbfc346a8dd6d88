#pragma once

#include <list>

#include "resources/dialogs/option_dialogs.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Edits most of the options. Update stores them in the configuration, for the caller to save and
/// apply.
class EditorOptionsDialog : public DialogBase {
public:
    explicit EditorOptionsDialog(DialogContext context);

private:
    /// A check box that stands for an option and does nothing else.
    struct OptionBox : CheckBox {
        OptionBox(Dialog& dialog, ControlId id, bool& option);

        bool& option;
    };

    void enableEdits();
    void onOk() override;

    std::list<OptionBox> optionBoxes_;
    RadioGroup<ShowMode> displayMode_{*this,
                                      {{EditorControl::CreateDefault, ShowMode::Restored},
                                       {EditorControl::CreateTiled, ShowMode::Normal},
                                       {EditorControl::CreateMinimized, ShowMode::Minimized},
                                       {EditorControl::CreateMaximized, ShowMode::Maximized}}};
    RadioGroup<int> braceMode_{
        *this, {{EditorControl::IndentBraces, 1}, {EditorControl::NormalBraces, 0}}};
    CheckBox tabsAsSpaces_{*this, EditorControl::TabsAsSpaces};
    Edit tabSize_{*this, EditorControl::TabSize};
    CheckBox lineWrap_{*this, EditorControl::LineWrap};
    Edit wrapColumn_{*this, EditorControl::WrapColumn};
    CheckBox autoBackup_{*this, EditorControl::AutoBackup};
    Edit backupInterval_{*this, EditorControl::BackupInterval};
    Edit searchPath_{*this, EditorControl::SearchPath};
};

}  // namespace kelm
