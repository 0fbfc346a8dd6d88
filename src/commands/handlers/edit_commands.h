#pragma once

#include "text/text_line.h"

// Changing the characters and lines at the cursor, and taking changes back.

namespace kelm {

class CommandProcessor;

bool backspace(CommandProcessor& processor);
bool charDelete(CommandProcessor& processor);
bool charCopyFromLineAbove(CommandProcessor& processor);
bool charCopyFromLineBelow(CommandProcessor& processor);
bool charQuote(CommandProcessor& processor);
bool lineDelete(CommandProcessor& processor);
bool lineDeleteStart(CommandProcessor& processor);
bool lineDeleteEnd(CommandProcessor& processor);
bool lineCase(CommandProcessor& processor, CaseChange change);
bool enter(CommandProcessor& processor);

/// Breaks the line, and stays at the end of its first half.
bool enterOpen(CommandProcessor& processor);

/// Opens a line without breaking this one: above it from its very start, otherwise below.
bool enterNext(CommandProcessor& processor);

bool tab(CommandProcessor& processor);
bool tabBack(CommandProcessor& processor);
bool tabChar(CommandProcessor& processor);
bool tabBackChar(CommandProcessor& processor);
bool undo(CommandProcessor& processor);
bool redo(CommandProcessor& processor);

}  // namespace kelm
