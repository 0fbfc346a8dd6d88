/*
 * Shows a tool's program and writes the edited arguments and directory into the caller's
 * descriptor on OK. A directory that is neither empty nor existing keeps the dialog open and the
 * descriptor unchanged.
 */
#include "tools/dialogs/program_arguments_dialog.h"

#include "tools/dialogs/directory_check.h"

namespace kelm {

ProgramArgumentsDialog::ProgramArgumentsDialog(DialogContext context, ToolDescriptor& tool)
    : DialogBase(std::move(context), programArgumentsLayout(), DialogNumber::ProgramArguments),
      tool_(tool) {
    program_.setText(tool.program);
    arguments_.setText(tool.arguments);
    directory_.setText(tool.directory);
    arguments_.focusAndSelect();
}

void ProgramArgumentsDialog::onOk() {
    if (!checkDirectory(directory_, reporter())) return;
    tool_.arguments = arguments_.text();
    tool_.directory = directory_.text();
    end(true);
}

}  // namespace kelm
