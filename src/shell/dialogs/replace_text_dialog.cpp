/*
 * Adds a replacement text, an "all" check box and a Replace button to the Find dialog. The
 * controls start from the engine's values, and apply() writes them back there, so that the engine
 * and not the dialog carries them to the next use.
 */
#include "shell/dialogs/replace_text_dialog.h"

#include "foundation/busy_cursor.h"
#include "view/edit_pane.h"

namespace kelm {

ReplaceTextDialog::ReplaceTextDialog(DialogContext context, SearchEngine& engine,
                                     ActivePane activePane)
    : FindDialog(std::move(context), replaceLayout(), DialogNumber::Replace, engine,
                 std::move(activePane)) {
    replaceWith_.setText(engine.replaceText());
    replaceAll_.setChecked(engine.settings().replaceAll);
    replace_.onClick = [this] { replace(); };
    // While the base constructor runs, a virtual call cannot reach this override, so the Replace
    // button gets its first state here.
    ReplaceTextDialog::enableButtons();
}

void ReplaceTextDialog::enableButtons() {
    FindDialog::enableButtons();
    replace_.setEnabled(hasFindText());
}

void ReplaceTextDialog::apply() {
    FindDialog::apply();
    engine().settings().replaceAll = replaceAll_.isChecked();
    engine().setReplaceText(replaceWith_.text());
}

void ReplaceTextDialog::replace() {
    EditPane* pane = beginSearch();
    if (!pane) return;

    const BusyCursor busy;
    const ReplaceResult result = engine().replace(*pane);
    // A refusal is neither a success nor a miss, so no message follows here.
    if (result.refused) return;
    if (result.count > 0) {
        reporter().inform(message(Text::ReplaceCompleted, std::to_string(result.count)));
    } else {
        reportNotFound();
    }
}

}  // namespace kelm
