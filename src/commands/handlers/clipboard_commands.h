#pragma once

// Moving text to and from the clipboard. Without a mark, the "Ex" forms turn to the cursor line.

namespace kelm {

class CommandProcessor;

bool lineCopy(CommandProcessor& processor);
bool lineCut(CommandProcessor& processor);
bool markCut(CommandProcessor& processor);
bool markCutEx(CommandProcessor& processor);

/// In an output window, copies all of its lines.
bool markCopy(CommandProcessor& processor);

bool markCopyEx(CommandProcessor& processor);
bool markPaste(CommandProcessor& processor);
bool markPasteEx(CommandProcessor& processor);
bool clipboardPaste(CommandProcessor& processor);

}  // namespace kelm
