#pragma once

// Finding and replacing text.

namespace kelm {

class CommandProcessor;

enum class Direction { Forward, Reverse };

bool searchDialog(CommandProcessor& processor);
bool searchDialogFor(CommandProcessor& processor, Direction direction);
bool searchWordCurrent(CommandProcessor& processor);
bool searchAgain(CommandProcessor& processor, Direction direction);
bool replaceDialog(CommandProcessor& processor);
bool replaceDialogFor(CommandProcessor& processor, Direction direction);
bool replaceWordCurrent(CommandProcessor& processor);

/// Replaces one match only, whatever the dialog last did.
bool replaceAgain(CommandProcessor& processor, Direction direction);

}  // namespace kelm
