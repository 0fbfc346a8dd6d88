#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "text/edit_action.h"

namespace kelm {

class Document;

/// The history of a document. Whatever happens between two calls of `beginGroup` is one step, be it
/// a change of the text or only of the cursor or the mark.
class UndoManager {
public:
    explicit UndoManager(Document& document) : document_(document) {}

    /// What follows belongs to a new step. A group in which nothing happens leaves none.
    void beginGroup() { groupOpen_ = false; }

    /// False when there is no step. Neither one extends or drops the mark as a cursor move would.
    bool undo() { return replay(undoStack_, redoStack_); }
    bool redo() { return replay(redoStack_, undoStack_); }

    void clear();

    /// Runs the edits, and takes them back without a trace when they give false.
    bool allOrNothing(const std::function<bool()>& edits);

private:
    friend class Document;

    /// Leads from the document as it is to the document on the other side of the step.
    struct Step {
        CursorState cursor;
        std::vector<EditAction> actions;  ///< To be run from the last to the first.
    };

    /// Called before anything changes, so that the step knows where it began.
    Step& openStep();

    /// Runs the action and keeps it. What could be redone no longer fits the text, and is dropped.
    void perform(EditAction action);

    bool replay(std::vector<Step>& from, std::vector<Step>& to);

    Document& document_;
    std::vector<Step> undoStack_;
    std::vector<Step> redoStack_;
    bool groupOpen_ = false;
};

}  // namespace kelm
