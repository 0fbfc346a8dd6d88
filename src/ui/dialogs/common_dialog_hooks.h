#pragma once

#include "platform/controls/common_dialogs.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// Makes a file, font or print dialog open over its owner and answer F1 with that topic.
CommonDialogHooks commonDialogHooks(const DialogContext& context, DialogNumber number);

}  // namespace kelm
