#pragma once

#include "shell/dialogs/find_dialog.h"

namespace kelm {

/// The Find dialog with a text to put in place of one match, or of all.
class ReplaceTextDialog : public FindDialog {
public:
    ReplaceTextDialog(DialogContext context, SearchEngine& engine, ActivePane activePane);

private:
    void enableButtons() override;
    void apply() override;
    void replace();

    HistoryComboBox replaceWith_{*this, FindControl::ReplaceWith, configuration(), "KelmRep.his"};
    CheckBox replaceAll_{*this, FindControl::ReplaceAll};
    PushButton replace_{*this, FindControl::Replace};
};

}  // namespace kelm
