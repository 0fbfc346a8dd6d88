#pragma once

#include "text/text_line.h"

// Moving over, marking and changing the word or string literal at the cursor.

namespace kelm {

class CommandProcessor;

/// The start of a word reaches up to the cursor, and its end from there on.
enum class WordPart { Whole, Start, End };

bool moveWordStart(CommandProcessor& processor);
bool moveWordCenter(CommandProcessor& processor);
bool moveWordEnd(CommandProcessor& processor);
bool moveWordNext(CommandProcessor& processor);
bool moveWordPrevious(CommandProcessor& processor);
bool markWord(CommandProcessor& processor, WordPart part);
bool wordDelete(CommandProcessor& processor, WordPart part);

/// These two delete what the matching move would pass over, and never reach into another line.
bool wordDeleteNext(CommandProcessor& processor);
bool wordDeletePrevious(CommandProcessor& processor);

bool wordCase(CommandProcessor& processor, CaseChange change);

}  // namespace kelm
