/*
 * Runs the chooser on the configuration's own font settings, which change only if the user picks a
 * font but are written to the ini file regardless.
 */
#include "ui/dialogs/font_dialog.h"

#include "ui/dialogs/common_dialog_hooks.h"

namespace kelm {

bool FontDialog::run() {
    FontSettings& settings = context_.configuration.fontSettings();
    const std::optional<FontChoice> choice =
        chooseFixedFont(commonDialogHooks(context_, DialogNumber::Font), settings.logFont);
    if (choice) settings = {choice->font, choice->pointSize};
    settings.save(context_.configuration.iniFile());
    return choice.has_value();
}

}  // namespace kelm
