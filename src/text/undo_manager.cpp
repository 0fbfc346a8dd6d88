#include "text/undo_manager.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "foundation/busy_cursor.h"
#include "text/document.h"

namespace kelm {
namespace {

/// A step of more actions than this shows the hourglass.
constexpr int shortStep = 50;

}  // namespace

bool UndoManager::undo() {
    if (undoStack_.empty()) return false;
    undoStack_.back().after = document_.cursorState();
    const Step& step = replay(undoStack_, redoStack_);
    document_.changeCount_ -= std::ssize(step.actions);
    document_.restore(step.before);
    return true;
}

bool UndoManager::redo() {
    if (redoStack_.empty()) return false;
    const Step& step = replay(redoStack_, undoStack_);
    document_.changeCount_ += std::ssize(step.actions);
    document_.restore(step.after);
    return true;
}

void UndoManager::clear() {
    undoStack_.clear();
    redoStack_.clear();
    groupOpen_ = false;
}

bool UndoManager::allOrNothing(const std::function<bool()>& edits) {
    // The edits get a step of their own, which is then undone or joins the one that was open.
    const bool wasOpen = std::exchange(groupOpen_, false);
    const std::size_t stepCount = undoStack_.size();
    const auto changeCount = document_.changeCount();
    std::vector<Step> redoStack = std::exchange(redoStack_, {});

    const bool done = edits();
    while (!done && undoStack_.size() > stepCount) {
        undo();
    }
    while (wasOpen && undoStack_.size() > stepCount) {
        mergeTopSteps();
    }
    if (document_.changeCount() == changeCount) redoStack_ = std::move(redoStack);
    groupOpen_ = groupOpen_ || wasOpen;
    return done;
}

UndoManager::Step& UndoManager::openStep() {
    if (!std::exchange(groupOpen_, true)) undoStack_.push_back({.before = document_.cursorState()});
    return undoStack_.back();
}

void UndoManager::perform(EditAction action) {
    Step& step = openStep();
    redoStack_.clear();
    document_.apply(action);
    ++document_.changeCount_;
    step.actions.push_back(std::move(action));
}

const UndoManager::Step& UndoManager::replay(std::vector<Step>& from, std::vector<Step>& to) {
    groupOpen_ = false;
    Step& step = to.emplace_back(std::move(from.back()));
    from.pop_back();

    std::optional<BusyCursor> busy;
    if (step.actions.size() > shortStep) busy.emplace();
    const Document::BulkOperation bulk(document_);
    std::ranges::reverse(step.actions);
    for (EditAction& action : step.actions) {
        document_.apply(action);
    }
    return step;
}

void UndoManager::mergeTopSteps() {
    std::vector<EditAction> actions = std::move(undoStack_.back().actions);
    undoStack_.pop_back();
    std::ranges::move(actions, std::back_inserter(undoStack_.back().actions));
}

}  // namespace kelm
