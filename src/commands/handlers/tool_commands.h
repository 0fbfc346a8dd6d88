#pragma once

// Running tools, the compiler and the project, and looking at what they wrote.

namespace kelm {

class CommandProcessor;

bool toolsShell(CommandProcessor& processor);
bool toolsCommand(CommandProcessor& processor);

/// Runs an item of the Tools menu, counted from 1.
bool toolsExecute(CommandProcessor& processor, int number);

bool standardOutputView(CommandProcessor& processor);
bool standardOutputCopy(CommandProcessor& processor);
bool compilerSetup(CommandProcessor& processor);
bool compilerOutputView(CommandProcessor& processor);
bool compilerOutputCopy(CommandProcessor& processor);
bool compilerOutputNext(CommandProcessor& processor);
bool compilerOutputPrevious(CommandProcessor& processor);
bool projectOpen(CommandProcessor& processor);
bool projectClose(CommandProcessor& processor);
bool projectCurrent(CommandProcessor& processor);
bool projectMake(CommandProcessor& processor);
bool projectSetup(CommandProcessor& processor);
bool projectOutputView(CommandProcessor& processor);
bool projectOutputCopy(CommandProcessor& processor);

}  // namespace kelm
