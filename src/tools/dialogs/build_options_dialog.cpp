#include "tools/dialogs/build_options_dialog.h"

#include "foundation/beep.h"
#include "foundation/file_names.h"
#include "platform/system/shell_quoting.h"

namespace kelm {

BuildOptionsDialog::BuildOptionsDialog(DialogContext context, const DialogLayout& layout,
                                       DialogNumber number, BuildSettings& settings)
    : DialogBase(std::move(context), layout, number),
      settings_(settings),
      otherRunFile_(settings.runFile == batchFileName ? "" : settings.runFile) {
    ownRunFile_.setValue(settings.ownRunFile);
    debug_.setChecked(settings.debug);
    display_.setValue(settings.display);
    ownRunFile_.onClick = [this] { onModeChanged(); };
    runFile_.onChange = [this] { otherRunFile_ = runFile_.text(); };
}

void BuildOptionsDialog::onModeChanged() {
    const bool own = usesOwnRunFile();
    debug_.setEnabled(own);
    runFile_.setEnabled(!own);
    runFile_.setText(own ? batchFileName : otherRunFile_);
    if (!own) runFile_.focusAndSelect();
}

bool BuildOptionsDialog::storeSettings() {
    const bool own = usesOwnRunFile();
    if (!own && !checkProgram(runFile_)) return false;

    const ShowMode display = display_.value();
    if (own && debug_.isChecked() && display != ShowMode::Normal &&
        display != ShowMode::Maximized) {
        reporter().fail(message(Text::DisplayModeRefused));
        display_.setValue(ShowMode::Maximized);
        return false;
    }
    settings_ = {.ownRunFile = own,
                 .runFile = own ? settings_.runFile : otherRunFile_,
                 .debug = debug_.isChecked(),
                 .display = display};
    return true;
}

bool BuildOptionsDialog::checkProgram(Edit& edit) {
    const std::string program = firstShellWord(edit.text()).value;
    if (program.empty()) {
        showError(message(Text::BadCommandLine));
    } else if (findProgram(program) || findProgram(edit.text())) {
        return true;
    } else {
        beep(Beep::Error);
        if (ask(message(Text::AskProgramCorrect, program), errorCaption)) return true;
    }
    edit.focusAndSelect();
    return false;
}

}  // namespace kelm
