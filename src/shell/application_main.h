#pragma once

#include "shell/command_line.h"

namespace kelm {

/// The whole life of the program: it hands its file to the running instance, or becomes the editor.
int applicationMain(const CommandLine& arguments);

}  // namespace kelm
