#pragma once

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
    bool undo();
    bool redo();

    void clear();

    /// Runs the edits, and takes them back without a trace when they give false.
    bool allOrNothing(const std::function<bool()>& edits);

private:
    friend class Document;

    struct Step {
        CursorState before;
        CursorState after;                ///< Known once the step has been undone.
        std::vector<EditAction> actions;  ///< Run from last to first, they cross the step again.
    };

    /// Called before anything changes, so that the step knows where it began.
    Step& openStep();

    /// Runs the action and keeps it. What could be redone no longer fits the text, and is dropped.
    void perform(EditAction action);

    /// Crosses the top step of one stack and moves it to the other.
    const Step& replay(std::vector<Step>& from, std::vector<Step>& to);
    void mergeTopSteps();

    Document& document_;
    std::vector<Step> undoStack_;
    std::vector<Step> redoStack_;
    bool groupOpen_ = false;
};

}  // namespace kelm
