/*
 * Runs searches from a dialog that can stay open across several documents. The controls start from
 * the engine's settings and are handed back by beginSearch, which also asks afresh for the active
 * pane. A derived dialog can extend the apply and enableButtons steps and use beginSearch for its
 * own actions.
 */
#include "shell/dialogs/find_dialog.h"

#include "foundation/busy_cursor.h"
#include "view/edit_pane.h"

namespace kelm {

FindDialog::FindDialog(DialogContext context, SearchEngine& engine, ActivePane activePane)
    : FindDialog(std::move(context), findLayout(), DialogNumber::Find, engine,
                 std::move(activePane)) {}

FindDialog::FindDialog(DialogContext context, const DialogLayout& layout, DialogNumber number,
                       SearchEngine& engine, ActivePane activePane)
    : DialogBase(std::move(context), layout, number),
      engine_(engine),
      activePane_(std::move(activePane)) {
    engine_.giveDialogValues();
    const SearchSettings& settings = engine_.settings();
    findWhat_.setText(settings.findText);
    wholeWord_.setChecked(settings.wholeWord);
    matchCase_.setChecked(settings.caseCheck);
    regularExpression_.setChecked(settings.regExpress);
    forward_.setValue(settings.forward);

    findWhat_.onChange = [this] { enableButtons(); };
    findNext_.onClick = [this] { findNext(); };
    // Named with its class because a virtual call from a constructor does not reach an override. A
    // derived class with more buttons must set their state in its own constructor.
    FindDialog::enableButtons();
    findWhat_.focusAndSelect();
}

void FindDialog::enableButtons() {
    findNext_.setEnabled(hasFindText());
}

void FindDialog::apply() {
    SearchSettings& settings = engine_.settings();
    settings.wholeWord = wholeWord_.isChecked();
    settings.caseCheck = matchCase_.isChecked();
    settings.regExpress = regularExpression_.isChecked();
    settings.forward = forward_.value();
    engine_.setFindText(findWhat_.text());
}

EditPane* FindDialog::beginSearch() {
    EditPane* pane = activePane_();
    // With no active document nothing is applied, and a later cancel still restores.
    if (pane) {
        // From the first search on, cancelling keeps the settings that were searched with.
        restoreOnCancel_ = false;
        apply();
    }
    return pane;
}

void FindDialog::reportNotFound() const {
    const Text text = engine_.settings().forward ? Text::NotFoundToEnd : Text::NotFoundToStart;
    reporter().refuse(message(text, engine_.findText()));
}

void FindDialog::findNext() {
    EditPane* pane = beginSearch();
    if (!pane) return;

    // Lives to the end of the function, so it also covers the report of the result.
    const BusyCursor busy;
    reporter().inform(message(Text::SearchingFor, engine_.findText()));
    if (engine_.find(*pane)) {
        reporter().inform(message(Text::SearchCompleted));
    } else {
        findWhat_.focusAndSelect();
        reportNotFound();
    }
}

void FindDialog::onCancel() {
    // Pairs with giveDialogValues in the constructor, and is skipped once a search has been run.
    if (restoreOnCancel_) engine_.takeDialogValues();
    DialogBase::onCancel();
}

}  // namespace kelm
