#pragma once

namespace kelm {

class Document;

/// What a search needs of the window that shows its document.
class SearchView {
public:
    virtual ~SearchView() = default;

    virtual Document& document() = 0;

    /// Brings `width` cells of a line into view, from a display column on.
    virtual void scrollIntoView(int column, int line, int width) = 0;

    /// Catches up with the document and ends its undo step.
    virtual void updateAfterEdit(bool repaint) = 0;
};

}  // namespace kelm
