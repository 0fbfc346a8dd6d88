#pragma once

#include "commands/handlers/switch.h"

// The options and modes that have a Set, a Reset and a Toggle command.

namespace kelm {

class CommandProcessor;

bool fileBackup(CommandProcessor& processor, Switch how);
bool fileReadOnly(CommandProcessor& processor, Switch how);
bool lineWrap(CommandProcessor& processor, Switch how);
bool insertMode(CommandProcessor& processor, Switch how);
bool searchCase(CommandProcessor& processor, Switch how);
bool searchRegexp(CommandProcessor& processor, Switch how);
bool searchWord(CommandProcessor& processor, Switch how);
bool searchDirection(CommandProcessor& processor, Switch how);
bool toolBarView(CommandProcessor& processor, Switch how);
bool statusBarView(CommandProcessor& processor, Switch how);

}  // namespace kelm
