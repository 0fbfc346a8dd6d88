#pragma once

#include "platform/window/feedback.h"

// The commands that belong to no family.

namespace kelm {

class CommandProcessor;

bool notSupported(CommandProcessor& processor);

/// For the commands that have a name, which keymaps may use, but no meaning.
bool notImplemented(CommandProcessor& processor);

bool sound(CommandProcessor& processor, Beep kind);
bool version(CommandProcessor& processor);

/// Has nothing to do but to be followed by the refresh.
bool screenUpdate(CommandProcessor& processor);

bool optionsElectric(CommandProcessor& processor);

}  // namespace kelm
