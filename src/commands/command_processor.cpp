/*
 * Carries a command from dispatchCommand through the table, the check of its needs and the pinning
 * of its pane to its handler, and refreshes a pane afterwards. A handler that calls runHandler
 * takes a shorter way, with the same check and pinning but no recording, no counting and no
 * refresh. The target is a pane, an output window or neither, and setTarget is where it changes.
 * Both are held weakly, so the queries at the end have an answer for when no pane is left.
 */
#include "commands/command_processor.h"

#include <utility>

#include "foundation/message_buffer.h"
#include "foundation/scoped_value.h"
#include "platform/window/application.h"
#include "ui/bars/main_status_bar.h"

namespace kelm {
namespace {

// These commands handle the macro itself. A recording that contained MacroPlay might start itself
// again when played.
bool isRecordable(Command command) {
    return command != Command::MacroPlay && command != Command::MacroRepeat &&
           command != Command::MacroRecordToggle && command != Command::MacroSave;
}

}  // namespace

CommandProcessor::CommandProcessor(const EditorParts& parts)
    : parts_(parts), recorder_(*this, parts.statusBar) {
    loadKeymap(options().keymap);
    parts_.application.setKeyFilter([this](const KeyEvent& event) { return filterKey(event); });
}

CommandProcessor::~CommandProcessor() {
    // The filter holds a pointer to this processor, and the application outlives it.
    parts_.application.setKeyFilter({});
}

Reporter& CommandProcessor::reporter() const {
    return parts_.statusBar;
}

void CommandProcessor::runMessageLoop() {
    while (!parts_.application.isQuitting()) {
        parts_.application.runIdleQueue();
        parts_.application.waitAndDispatch();
    }
}

bool CommandProcessor::dispatchCommand(Command command) {
    keymap_.cancelPrefix();
    const CommandTableEntry* entry = CommandTable::findInternal(command);
    if (!entry) {
        // Internal commands skip this, so they leave the previous command and the repeat count as
        // they were. They are still recorded below.
        noteCommand(command);
        entry = CommandTable::find(command);
    }
    if (!entry) return false;
    if (isRecordable(command)) recorder_.recordCommand(command);

    const WeakRef<EditPane> startedOn = activePane_;
    const bool acted = run(*entry);
    // A command that needs nothing may have brought another pane forward, so the one active now is
    // refreshed. Any other command refreshes the pane it started on, unless the handler closed it
    // and the weak reference is empty.
    EditPane* pane = entry->needs == Needs::Nothing ? activePane() : startedOn.get();
    if (pane && entry->refreshAfterCommand) pane->updateAfterEdit();
    return acted;
}

bool CommandProcessor::runHandler(Command command) {
    const CommandTableEntry* entry = CommandTable::find(command);
    return entry && run(*entry);
}

bool CommandProcessor::run(const CommandTableEntry& entry) {
    if (!checkNeeds(entry.needs)) return false;
    // Restores the former value on return, so a handler that runs another one gets its own pane
    // back. Without an active pane this is null, which only commands that need nothing can meet.
    const ScopedValue pinned(commandPane_, activePane());
    return entry.handler(*this);
}

// A missing document is explained only for the two OrExplain needs, but a read-only one is
// reported for both writable needs.
bool CommandProcessor::checkNeeds(Needs needs) const {
    if (needs == Needs::Nothing) return true;
    const Document* document = activeDocument();
    if (!document) {
        if (needs == Needs::DocumentOrExplain || needs == Needs::WritableOrExplain) {
            reporter().refuse(message(Text::NeedsDocument));
        }
        return false;
    }
    if (document->isReadOnly() && (needs == Needs::Writable || needs == Needs::WritableOrExplain)) {
        reporter().refuse(message(Text::DocumentReadOnly));
        return false;
    }
    return true;
}

void CommandProcessor::noteCommand(Command command) {
    previousCommand_ = std::exchange(lastCommand_, command);
    // Three runs in a row give 0, 1 and 2. Typing or a change of pane resets lastCommand_, and the
    // count starts at 0 again.
    repeatCount_ = previousCommand_ == command ? repeatCount_ + 1 : 0;
}

void CommandProcessor::playCharacter(char character, ShiftState shiftState) {
    typeCharacter(character, shiftState);
}

void CommandProcessor::refreshAfterStep() {
    if (activePane_) activePane_->updateAfterEdit();
}

void CommandProcessor::setTarget(EditPane* pane, OutputWindow* output) {
    if (pane != activePane()) {
        // Has to come before the assignment below, because it may dispatch MarkCUAEnd, which must
        // reach the old pane. That dispatch may also note a command, so lastCommand_ is reset
        // after it.
        endShiftSelection();
        lastCommand_.reset();
        quoteNextChar_ = false;
    }
    activePane_ = pane;
    activeOutput_ = output;
}

void CommandProcessor::forgetPane(const EditPane& pane) {
    // The pane must still be usable here, since setTarget may end a selection in it.
    if (activePane() == &pane) setActivePane(nullptr);
}

void CommandProcessor::forgetOutputWindow(const OutputWindow& window) {
    if (activeOutput() == &window) setActiveOutputWindow(nullptr);
}

void CommandProcessor::showCaretPosition(const Window& window, int line, int column) {
    if (&window == activePane()) parts_.statusBar.showLineColumn(line, column);
    if (&window == activeOutput()) parts_.statusBar.showLine(line);
}

Document* CommandProcessor::activeDocument() const {
    return activePane_ ? &activePane_->document() : nullptr;
}

int CommandProcessor::currentLine() const {
    return activePane_ ? activeDocument()->cursorLineIndex() : 0;
}

std::optional<int> CommandProcessor::currentColumn() const {
    if (!activePane_) return std::nullopt;
    return activeDocument()->cursorLine().cursorIndex();
}

std::string CommandProcessor::currentFileName() const {
    return activePane_ ? activeDocument()->fullPath() : "";
}

std::string CommandProcessor::currentWord(int maxLength) const {
    return activePane_ ? activeDocument()->copyWordOrMarkText(maxLength).value_or("") : "";
}

}  // namespace kelm
