#pragma once

#include <string>

#include "text/mark.h"

namespace kelm {

/// One change of a document's text. It names its own place, so it does not matter where the cursor
/// is when it runs, and running it turns it into the action that takes it back.
struct EditAction {
    enum class Kind {
        InsertChars,
        DeleteChars,
        OverwriteChars,
        InsertLine,
        DeleteLine,
        SplitLine,
        JoinLine,
    };

    Kind kind;
    int line = 0;
    int index = 0;
    std::string text;  ///< What goes in; for a deletion, what comes out.
};

/// All that an undo step restores besides the text.
struct CursorState {
    int line = 0;
    int index = 0;
    Mark mark;
};

}  // namespace kelm
