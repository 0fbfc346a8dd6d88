#pragma once

#include "foundation/options.h"
#include "text/document.h"

namespace kelm {

/// Gives the cursor line the indentation of the nearest text above it, and puts the cursor behind
/// that. An empty line gets no characters, and neither does any line in overwrite mode.
void autoIndent(Document& document, const Options& options);

/// Breaks the line and indents the new one.
void breakLine(Document& document, const Options& options);

/// Behind an opening brace, starts the block on a new line and closes it if need be. False, with
/// nothing changed, anywhere else.
bool smartBrace(Document& document, const Options& options);

}  // namespace kelm
