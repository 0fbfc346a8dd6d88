#pragma once

// Moving the cursor within its line, and through the document.

namespace kelm {

class CommandProcessor;

bool moveLineEnd(CommandProcessor& processor);
bool moveLineHome(CommandProcessor& processor);
bool moveLineCenter(CommandProcessor& processor);
bool moveLineLeft(CommandProcessor& processor);

/// Goes on past the text, as far as the view can follow.
bool moveLineRight(CommandProcessor& processor);

bool moveLineUp(CommandProcessor& processor);
bool moveLineDown(CommandProcessor& processor);
bool moveLineUpAndFirst(CommandProcessor& processor);
bool moveLineUpAndLast(CommandProcessor& processor);
bool moveLineDownAndFirst(CommandProcessor& processor);
bool moveLineDownAndLast(CommandProcessor& processor);
bool moveDocumentStart(CommandProcessor& processor);
bool moveDocumentEnd(CommandProcessor& processor);
bool moveDocumentCenter(CommandProcessor& processor);

/// Pressed again and again: to the start of the line, of the page, of the document.
bool moveDocumentStartEx(CommandProcessor& processor);

bool moveDocumentEndEx(CommandProcessor& processor);

}  // namespace kelm
