#pragma once

#include <string_view>

#include "foundation/cursor_list.h"
#include "text/text_line.h"

namespace kelm {

/// The lines of a document. Reaching the same line again, or its neighbour, costs one step, and a
/// line keeps its address for as long as it is in the list.
class LineList {
public:
    explicit LineList(Document& owner) : owner_(&owner), emptyLine_({}, owner) {}

    int count() const { return lines_.count(); }

    /// One empty line stands for every number outside the list.
    const TextLine& lineAt(int number) const;
    TextLine& lineAt(int number);

    /// The new line takes the number; past the end it is appended.
    TextLine& insert(int number, std::string_view text);
    void remove(int number);

private:
    Document* owner_;
    CursorList<TextLine> lines_;
    TextLine emptyLine_;
};

}  // namespace kelm
