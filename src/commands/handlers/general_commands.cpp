#include "commands/handlers/general_commands.h"

#include "commands/command_processor.h"
#include "commands/templates/template_set.h"
#include "foundation/beep.h"
#include "foundation/message_buffer.h"

namespace kelm {

bool notSupported(CommandProcessor& processor) {
    processor.reporter().refuse(message(Text::KeyNotSupported));
    return true;
}

bool notImplemented(CommandProcessor& processor) {
    processor.reporter().refuse(message(Text::NotImplemented));
    return true;
}

bool sound(CommandProcessor&, Beep kind) {
    beep(kind);
    return true;
}

bool version(CommandProcessor& processor) {
    processor.reporter().inform(
        message(Text::VersionNotice, productName, productVersion, productMaker));
    return true;
}

bool screenUpdate(CommandProcessor&) {
    return true;
}

bool optionsElectric(CommandProcessor& processor) {
    processor.parts().templates.runOptionsDialog();
    return true;
}

}  // namespace kelm
