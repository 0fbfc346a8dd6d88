#pragma once

#include "foundation/mark_type.h"
#include "text/document.h"

// Making the mark, moving within it and changing the marked text.

namespace kelm {

class CommandProcessor;

bool markCuaStart(CommandProcessor& processor);
bool markCuaEnd(CommandProcessor& processor);

/// Begins a mark of that type, or turns the present one into it.
bool markSet(CommandProcessor& processor, MarkType type);

/// Fixes the end of the mark, whatever its type, at the cursor.
bool markReset(CommandProcessor& processor);

bool markToggle(CommandProcessor& processor, MarkType type);
bool markHide(CommandProcessor& processor);
bool markSelectAll(CommandProcessor& processor);
bool markCursorStart(CommandProcessor& processor);
bool markCursorEnd(CommandProcessor& processor);
bool markCursorToggle(CommandProcessor& processor);
bool markCase(CommandProcessor& processor, CaseChange change);
bool markShiftLeft(CommandProcessor& processor);
bool markShiftRight(CommandProcessor& processor);
bool markDelete(CommandProcessor& processor);

/// Removes the marked text; without a mark, the character at the cursor.
bool markDeleteEx(CommandProcessor& processor);

/// Runs an operation on the marked text, and removes the mark unless the operation fails. False
/// when nothing is marked.
bool consumeMark(Document& document, bool (Document::*operation)());

}  // namespace kelm
