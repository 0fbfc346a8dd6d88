#pragma once

#include "help/help_index_search.h"
#include "resources/dialogs/help_dialogs.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/history_combo_box.h"

namespace kelm {

/// Lets the user choose among the hits of the last search, or search for another keyword. When it
/// is accepted, the search has a chosen hit.
class QuickHelpDialog : public DialogBase {
public:
    QuickHelpDialog(DialogContext context, HelpIndexSearch& search,
                    const DialogLayout& layout = quickHelpLayout());

protected:
    void focusKeyword() { keyword_.focusAndSelect(); }

private:
    void onOk() override;
    void showHits();

    HelpIndexSearch& search_;
    HistoryComboBox keyword_{*this, QuickHelpControl::Keyword, configuration(), "KelmHlp.his"};
    ListBox hits_{*this, QuickHelpControl::Hits};
    PushButton ok_{*this, StandardControl::Ok};
};

/// The same, starting at the keyword.
class QuickSearchDialog : public QuickHelpDialog {
public:
    QuickSearchDialog(DialogContext context, HelpIndexSearch& search);
};

}  // namespace kelm
