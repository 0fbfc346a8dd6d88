#pragma once

#include <string>

#include "resources/dialogs/tool_dialogs.h"
#include "tools/build_settings.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// The half that Compiler Options and Project Options share: the run file and the display mode.
class BuildOptionsDialog : public DialogBase {
protected:
    BuildOptionsDialog(DialogContext context, const DialogLayout& layout, DialogNumber number,
                       BuildSettings& settings);

    bool usesOwnRunFile() const { return ownRunFile_.value(); }

    /// A derived dialog calls it once itself, when it has been built.
    virtual void onModeChanged();

    /// Stores the settings, unless one of them is refused.
    bool storeSettings();

    /// Whether the program that the edit's command runs is found, or the user vouches for it.
    bool checkProgram(Edit& edit);

    Edit command_{*this, BuildControl::Command};

private:
    BuildSettings& settings_;
    std::string otherRunFile_;  ///< Kept while the edit shows the name of the editor's own.

    RadioGroup<bool> ownRunFile_{*this,
                                 {{BuildControl::OwnFile, true}, {BuildControl::OtherFile, false}}};
    Edit runFile_{*this, BuildControl::RunFile};
    CheckBox debug_{*this, BuildControl::Debug};
    RadioGroup<ShowMode> display_{*this,
                                  {{BuildControl::Normal, ShowMode::Normal},
                                   {BuildControl::Maximised, ShowMode::Maximized},
                                   {BuildControl::Minimised, ShowMode::MinimizedInactive},
                                   {BuildControl::Hidden, ShowMode::Hidden}}};
};

}  // namespace kelm
