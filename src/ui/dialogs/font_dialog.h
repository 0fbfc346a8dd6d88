#pragma once

#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// Lets the user choose the editor's font among those of fixed pitch.
class FontDialog {
public:
    explicit FontDialog(DialogContext context) : context_(std::move(context)) {}

    /// True when a font was chosen, which is then in the configuration's font settings. Those are
    /// stored either way.
    bool run();

private:
    DialogContext context_;
};

}  // namespace kelm
