#include "text/undo_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/busy_cursor.h"
#include "foundation/memory_shortage.h"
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
    beginGroup();
    if (undoStack_.isEmpty()) return false;
    if (const Step* step = replay(undoStack_, redoStack_)) {
        document_.changeCount_ -= std::ssize(step->actions);
        document_.restore(step->before);
    }
    return true;
}

bool UndoManager::redo() {
    beginGroup();
    if (redoStack_.isEmpty()) return false;
    if (const Step* step = replay(redoStack_, undoStack_)) {
        document_.changeCount_ += std::ssize(step->actions);
        document_.restore(step->after);
    }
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
    const auto takeBack = [&] {
        for (auto& actions = openStep().actions; actions.size() > kept; actions.pop_back()) {
            document_.apply(std::move(actions.back()));
            --document_.changeCount_;
        }
        openStep().actions.shrink_to_fit();  // The room that ran out may be the greater part.
        document_.restore(before);
    };
    bool done = false;
    if (!runUnlessMemoryRunsOut([&] { done = edits(); }, takeBack)) return false;
    if (!done) takeBack();
    return done;
}

UndoManager::Step& UndoManager::openStep() {
    if (!openStep_) openStep_ = std::make_unique<Step>(Step{.before = document_.cursorState()});
    return *openStep_;
}

void UndoManager::record(EditAction action) {
    // Room for the inverse comes first, since a change that could not be taken back is not made.
    std::vector<EditAction>& actions = openStep().actions;
    if (actions.size() == actions.capacity())
        actions.reserve(std::max<std::size_t>(actions.size() * 2, 1));
    actions.push_back(document_.apply(std::move(action)));
    ++document_.changeCount_;
}

const UndoManager::Step* UndoManager::replay(Stack& from, Stack& to) {
    std::vector<EditAction>& actions = from.first()->actions;

    std::optional<BusyCursor> busy;
    if (actions.size() > shortStep) busy.emplace();
    const Document::BulkOperation bulk(document_);
    const CursorState before = document_.cursorState();
    std::ranges::reverse(actions);

    // An action gives way to its inverse only once it has run, so that a step that runs out of
    // memory half-way can be run back.
    std::size_t crossed = 0;
    const auto cross = [&] {
        for (; crossed < actions.size(); ++crossed) {
            actions[crossed] = document_.apply(EditAction(actions[crossed]));
        }
    };
    const auto takeBack = [&] {
        while (crossed > 0) {
            --crossed;
            actions[crossed] = document_.apply(std::move(actions[crossed]));
        }
        std::ranges::reverse(actions);
        document_.restore(before);
    };
    if (!runUnlessMemoryRunsOut(cross, takeBack)) return nullptr;
    to.prepend(from.removeFirst());
    return to.first();
}

}  // namespace kelm
