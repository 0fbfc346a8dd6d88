#pragma once

#include <functional>

#include "foundation/configuration.h"
#include "foundation/reporter.h"
#include "platform/window/window.h"
#include "resources/dialogs/dialog_numbers.h"

namespace kelm {

/// What every dialog needs of its surroundings. Passed and kept by value.
struct DialogContext {
    Window& owner;
    Configuration& configuration;
    Reporter& reporter;

    /// Opens the manual at a dialog's topic.
    std::function<void(DialogNumber)> showHelp;
};

}  // namespace kelm
