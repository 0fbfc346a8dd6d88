/*
 * Edits a copy of the compiler commands and writes it over the stored ones only when OK succeeds.
 * Add, Update and Delete change the copy, and startAfresh() then rebuilds the list from it. A
 * refused command stays in the edit, with the focus, so that it can be mended.
 */
#include "tools/dialogs/compiler_options_dialog.h"

namespace kelm {

CompilerOptionsDialog::CompilerOptionsDialog(DialogContext context, BuildSettings& settings,
                                             CompilerCommands& commands)
    : BuildOptionsDialog(std::move(context), compilerOptionsLayout(), DialogNumber::CompilerOptions,
                         settings),
      stored_(commands),
      edited_(commands) {
    command_.onChange = [this] { updateButtons(); };
    list_.onSelect = [this] { onSelect(); };
    add_.onClick = [this] { onAdd(); };
    update_.onClick = [this] { onUpdate(); };
    delete_.onClick = list_.onDeleteKey = [this] { onDelete(); };
    startAfresh();
    onModeChanged();
}

void CompilerOptionsDialog::onOk() {
    // The settings come first: when they are not stored, the commands stay unwritten too and the
    // dialog does not end.
    if (!storeSettings()) return;
    stored_ = edited_;
    end(true);
}

void CompilerOptionsDialog::onSelect() {
    // Without a selection this empties the edit, which also disables Add and Update.
    command_.setText(list_.selectedText().value_or(""));
    updateButtons();
}

void CompilerOptionsDialog::onAdd() {
    if (checkProgram(command_)) finishChange(edited_.addCommand(command_.text()));
}

void CompilerOptionsDialog::onUpdate() {
    if (const auto row = list_.selection(); row && checkProgram(command_)) {
        finishChange(edited_.updateCommand(command_.text(), entryOfRow_[*row]));
    }
}

void CompilerOptionsDialog::onDelete() {
    if (const auto row = list_.selection()) edited_.removeCommand(entryOfRow_[*row]);
    startAfresh();
}

void CompilerOptionsDialog::finishChange(const CompilerCommands::Refusal& refusal) {
    if (!refusal) return startAfresh();
    reporter().refuse(*refusal);
    command_.focus();
}

void CompilerOptionsDialog::startAfresh() {
    list_.clear();
    entryOfRow_.clear();
    for (int index = 0; index < CompilerCommands::capacity; ++index) {
        // Free entries get no row, so rows and entry indices drift apart. With entries 0 and 2 in
        // use, row 1 stands for entry 2, and entryOfRow_ is {0, 2}.
        if (edited_.entry(index).isFree()) continue;
        list_.add(edited_.entry(index).sampleCommand());
        entryOfRow_.push_back(index);
    }
    command_.clear();
    command_.focus();
    updateButtons();
}

void CompilerOptionsDialog::updateButtons() {
    add_.setEnabled(!command_.isEmpty());
    update_.setEnabled(!command_.isEmpty() && list_.selection());
    delete_.setEnabled(list_.selection().has_value());
}

}  // namespace kelm
