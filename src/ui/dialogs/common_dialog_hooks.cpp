/*
 * Builds the hooks that centre a common dialog and answer its help request. They refer to the
 * owner but copy the help function, so the context itself may go first.
 */
#include "ui/dialogs/common_dialog_hooks.h"

#include "platform/window/placement.h"

namespace kelm {

CommonDialogHooks commonDialogHooks(const DialogContext& context, DialogNumber number) {
    return {
        .owner = context.owner,
        .onOpen = [&owner = context.owner](Window& dialog) { centreWindowOver(dialog, &owner); },
        .onHelp =
            [showHelp = context.showHelp, number] {
                if (showHelp) showHelp(number);
            },
    };
}

}  // namespace kelm
