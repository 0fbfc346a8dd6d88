/*
 * Fills its controls from the last command and writes the arguments and directory back; the
 * program is only shown. OK requires a directory that is empty or exists, whereas Cancel keeps
 * whatever was typed, unchecked.
 */
#include "tools/dialogs/dos_command_line_dialog.h"

#include "tools/dialogs/directory_check.h"

namespace kelm {

DosCommandLineDialog::DosCommandLineDialog(DialogContext context, ToolDescriptor& command)
    : DialogBase(std::move(context), dosCommandLineLayout(), DialogNumber::DosCommandLine),
      command_(command) {
    directory_.setText(command.directory.empty() ? currentDirectory() : command.directory);
    program_.setText(command.program);
    arguments_.setText(command.arguments);
    arguments_.onChange = [this] { updateButton(); };
    arguments_.focusAndSelect();
    // The change handler was set after the text, so the button needs its first state from here.
    updateButton();
}

void DosCommandLineDialog::onOk() {
    if (!checkDirectory(directory_, reporter())) return;
    command_.arguments = arguments_.text();
    command_.directory = directory_.text();
    end(true);
}

void DosCommandLineDialog::onCancel() {
    command_.directory = directory_.text();
    end(false);
}

void DosCommandLineDialog::updateButton() {
    run_.setEnabled(!arguments_.isEmpty());
}

}  // namespace kelm
