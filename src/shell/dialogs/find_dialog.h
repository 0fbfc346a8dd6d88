#pragma once

#include "resources/dialogs/search_dialogs.h"
#include "shell/dialogs/active_pane.h"
#include "text/search_engine.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/history_combo_box.h"

namespace kelm {

/// Searches whichever document is active, and stays open while the user edits. Its controls reach
/// the engine only when a search is run.
class FindDialog : public DialogBase {
public:
    FindDialog(DialogContext context, SearchEngine& engine, ActivePane activePane);

protected:
    FindDialog(DialogContext context, const DialogLayout& layout, DialogNumber number,
               SearchEngine& engine, ActivePane activePane);

    SearchEngine& engine() const { return engine_; }
    bool hasFindText() const { return !findWhat_.isEmpty(); }

    virtual void enableButtons();
    virtual void apply();

    /// Hands the controls to the engine and gives the pane to work on, if there is one.
    EditPane* beginSearch();
    void reportNotFound() const;

private:
    void findNext();
    void onCancel() override;

    SearchEngine& engine_;
    ActivePane activePane_;
    bool restoreOnCancel_ = true;

    HistoryComboBox findWhat_{*this, FindControl::FindWhat, configuration(), "KelmFnd.his"};
    CheckBox wholeWord_{*this, FindControl::WholeWord};
    CheckBox matchCase_{*this, FindControl::MatchCase};
    CheckBox regularExpression_{*this, FindControl::RegularExpression};
    RadioGroup<bool> forward_{*this,
                              {{FindControl::SearchDown, true}, {FindControl::SearchUp, false}}};
    PushButton findNext_{*this, FindControl::FindNext};
};

}  // namespace kelm
