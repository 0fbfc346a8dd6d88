#pragma once

#include <string>
#include <variant>

namespace kelm {

struct InsertCharAction {
    int line;
    int index;
    std::string text;
};

struct DeleteCharAction {
    int line;
    int index;
    int count;
};

/// It stays within the text of the line.
struct OverwriteCharAction {
    int line;
    int index;
    std::string text;
};

struct InsertLineAction {
    int line;
    std::string text;
};

struct DeleteLineAction {
    int line;
};

/// Carries the text from the index on to a new line below.
struct SplitLineAction {
    int line;
    int index;
};

/// Appends the line below.
struct JoinLineAction {
    int line;
};

/// One change of a document's text, to a run of characters or to a line. It names its own place,
/// so it does not matter where the cursor is when it runs, and running it gives the action that
/// takes it back.
using EditAction =
    std::variant<InsertCharAction, DeleteCharAction, OverwriteCharAction, InsertLineAction,
                 DeleteLineAction, SplitLineAction, JoinLineAction>;

}  // namespace kelm
