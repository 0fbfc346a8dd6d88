#pragma once

// Finding the lines that look like the header of a function.

namespace kelm {

class CommandProcessor;

bool functionFindNext(CommandProcessor& processor);
bool functionFindPrevious(CommandProcessor& processor);

/// Lists them in the Standard Output window, from where each leads back to its line.
bool functionFindAll(CommandProcessor& processor);

}  // namespace kelm
