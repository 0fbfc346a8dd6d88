/*
 * Lets the make command be edited in the mode that uses its own run file, and leaves it alone in
 * the others.
 */
#include "tools/dialogs/project_options_dialog.h"

namespace kelm {

ProjectOptionsDialog::ProjectOptionsDialog(DialogContext context, BuildSettings& settings,
                                           SampleCommand& command)
    : BuildOptionsDialog(std::move(context), projectOptionsLayout(), DialogNumber::ProjectOptions,
                         settings),
      makeCommand_(command) {
    // A virtual call made while the base class is constructed cannot reach this override, so the
    // command edit is set up here.
    onModeChanged();
}

void ProjectOptionsDialog::onModeChanged() {
    BuildOptionsDialog::onModeChanged();
    command_.setEnabled(usesOwnRunFile());
    // The text comes from the stored command, so leaving this mode and coming back drops what was
    // typed.
    command_.setText(usesOwnRunFile() ? makeCommand_.text() : "");
    if (usesOwnRunFile()) command_.focusAndSelect();
}

void ProjectOptionsDialog::onOk() {
    const auto command = usesOwnRunFile() ? enteredCommand() : makeCommand_;
    // Both checks precede the write to makeCommand_, and a bad command keeps storeSettings() from
    // running at all.
    if (!command || !storeSettings()) return;
    makeCommand_ = *command;
    end(true);
}

std::optional<SampleCommand> ProjectOptionsDialog::enteredCommand() {
    if (!checkProgram(command_)) return std::nullopt;
    const auto command = SampleCommand::fromSample(command_.text());
    if (!command) {
        showError(message(Text::BadCommandLine));
        command_.focusAndSelect();
    }
    return command;
}

}  // namespace kelm
