#pragma once

// Bookmarks, matching braces, and what a macro can ask about the place of the cursor.

namespace kelm {

class CommandProcessor;

bool bookMarkDrop(CommandProcessor& processor, int number);
bool bookMarkGoto(CommandProcessor& processor, int number);
bool braceMatch(CommandProcessor& processor);
bool braceMatchForward(CommandProcessor& processor);
bool braceMatchReverse(CommandProcessor& processor);
bool isStartOfLine(CommandProcessor& processor);
bool isWithinLine(CommandProcessor& processor);
bool isEndOfLine(CommandProcessor& processor);
bool isOutsideLine(CommandProcessor& processor);

}  // namespace kelm
