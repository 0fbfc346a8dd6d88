#include "text/undo_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/busy_cursor.h"
#include "text/document.h"

namespace kelm {
namespace {

/// A step of more actions than this shows the hourglass.
constexpr int shortStep = 50;

}  // namespace

void UndoManager::beginGroup() {
    std::unique_ptr<Step> step = std::move(openStep_);
    if (!step) return;
    step->after = document_.cursorState();
    const bool textChanged = !step->actions.empty();
    if (textChanged) redoStack_.clear();  // What could be redone no longer fits the text.
    if (textChanged || step->after != step->before) undoStack_.prepend(std::move(step));
}

bool UndoManager::undo() {
    const Step* step = replay(undoStack_, redoStack_);
    if (!step) return false;
    document_.changeCount_ -= std::ssize(step->actions);
    document_.restore(step->before);
    return true;
}

bool UndoManager::redo() {
    const Step* step = replay(redoStack_, undoStack_);
    if (!step) return false;
    document_.changeCount_ += std::ssize(step->actions);
    document_.restore(step->after);
    return true;
}

void UndoManager::clear() {
    openStep_.reset();
    undoStack_.clear();
    redoStack_.clear();
}

bool UndoManager::allOrNothing(const std::function<bool()>& edits) {
    const CursorState before = document_.cursorState();
    const std::size_t kept = openStep().actions.size();
    if (edits()) return true;

    for (auto& actions = openStep().actions; actions.size() > kept; actions.pop_back()) {
        document_.apply(std::move(actions.back()));
        --document_.changeCount_;
    }
    document_.restore(before);
    return false;
}

UndoManager::Step& UndoManager::openStep() {
    if (!openStep_) openStep_ = std::make_unique<Step>(Step{.before = document_.cursorState()});
    return *openStep_;
}

void UndoManager::record(EditAction action) {
    Step& step = openStep();
    step.actions.push_back(document_.apply(std::move(action)));
    ++document_.changeCount_;
}

const UndoManager::Step* UndoManager::replay(Stack& from, Stack& to) {
    beginGroup();
    if (from.isEmpty()) return nullptr;
    to.prepend(from.removeFirst());
    std::vector<EditAction>& actions = to.first()->actions;

    std::optional<BusyCursor> busy;
    if (actions.size() > shortStep) busy.emplace();
    const Document::BulkOperation bulk(document_);
    std::ranges::reverse(actions);
    for (EditAction& action : actions) {
        action = document_.apply(std::move(action));
    }
    return to.first();
}

}  // namespace kelm
