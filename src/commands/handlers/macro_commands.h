#pragma once

#include "commands/handlers/switch.h"

// Recording, playing and keeping keyboard macros.

namespace kelm {

class CommandProcessor;

bool macroRecord(CommandProcessor& processor, Switch how);
bool macroPlay(CommandProcessor& processor);
bool macroRepeat(CommandProcessor& processor);
bool macroLoad(CommandProcessor& processor);
bool macroSave(CommandProcessor& processor);

/// Plays an item of the Macros menu, counted from 1.
bool macroExecute(CommandProcessor& processor, int number);

}  // namespace kelm
