#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/pointer_list.h"
#include "text/edit_action.h"
#include "text/mark.h"

namespace kelm {

class Document;

/// All that an undo step restores besides the text.
struct CursorState {
    int line = 0;
    int index = 0;
    Mark mark;

    bool operator==(const CursorState&) const = default;
};

/// The history of a document. Whatever happens between two calls of `beginGroup` is one step, be it
/// a change of the text or only of the cursor or the mark.
class UndoManager {
public:
    explicit UndoManager(Document& document) : document_(document) {}

    /// What follows belongs to a new step. A group that changed nothing leaves none.
    void beginGroup();

    /// False when there is no step. Neither one extends or drops the mark as a cursor move would. A
    /// step that runs out of memory is left whole, and the user is told.
    bool undo();
    bool redo();

    void clear();

    /// Runs the edits, and takes them back without a trace when they give false or run out of
    /// memory. The user is told of the memory; the false is the edits' own to explain.
    bool allOrNothing(const std::function<bool()>& edits);

private:
    friend class Document;

    struct Step {
        CursorState before;
        CursorState after;
        std::vector<EditAction> actions;  ///< Run from last to first, they cross the step again.
    };
    using Stack = PointerList<std::unique_ptr<Step>>;

    /// Called before anything changes, so that the step knows where it began.
    Step& openStep();

    /// Runs the action and keeps its inverse.
    void record(EditAction action);

    /// Crosses the top step of one stack and moves it to the other. None when memory ran out on the
    /// way: the step is then as it was, and where it was.
    const Step* replay(Stack& from, Stack& to);

    Document& document_;
    std::unique_ptr<Step> openStep_;
    Stack undoStack_;
    Stack redoStack_;
};

}  // namespace kelm
