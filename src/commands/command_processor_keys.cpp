#include "commands/command_processor.h"

#include <utility>

#include "foundation/beep.h"
#include "foundation/message_buffer.h"

namespace kelm {
namespace {

bool isModifier(Key key) {
    return key == Key::Shift || key == Key::Control || key == Key::Alt || key == Key::CapsLock ||
           key == Key::None;
}

/// The keys that the list of an output window handles itself.
bool isListKey(Key key) {
    return key == Key::Return || (Key::PageUp <= key && key <= Key::Down);
}

/// The commands that mark text when they are given with Shift held.
bool isMove(Command command) {
    return command == Command::FunctionFindNext || command == Command::FunctionFindPrevious ||
           isBetween(command, Command::MovePageUp, Command::MoveLineRightEdge);
}

/// These go further with every press, so holding their key counts as one.
bool countsPresses(Command command) {
    return command == Command::MoveDocumentEndEx || command == Command::MoveDocumentStartEx;
}

bool isShiftMarking(const Document* document) {
    return document && document->isMarking() && document->markType() == MarkType::Cua;
}

}  // namespace

bool CommandProcessor::loadKeymap(std::string_view name) {
    std::optional<Keymap> loaded = Keymap::load(name, parts_.configuration, reporter());
    if (!loaded) reporter().fail(message(Text::KeymapLoadFailed));
    keymap_ = loaded ? std::move(*loaded) : Keymap(defaultBindings());
    return loaded.has_value();
}

bool CommandProcessor::filterKey(const KeyEvent& event) {
    trackShiftKey(event);
    return event.pressed && translateKey(event);
}

bool CommandProcessor::translateKey(const KeyEvent& event) {
    const KeyStroke key = event.stroke;
    if (quoteNextChar_ && activePane_) return false;
    if (activeOutput_ && isListKey(key.keyCode)) return false;
    if (event.autoRepeat && (keymap_.isPrefixKey(key) || keymap_.isPrefixPending())) return true;

    const Command command = keymap_.lookup(key);
    if (command == Command::Unbound) return !isModifier(key.keyCode) && refuseAfterPrefix();
    if (command == Command::PrefixTaken || (event.autoRepeat && countsPresses(command))) {
        return true;
    }
    if (isMove(command)) prepareMove(key.shiftState);
    dispatchCommand(command);
    return true;
}

/// A key that means nothing after the pending prefix, if there is one, only cancels it.
bool CommandProcessor::refuseAfterPrefix() {
    if (!keymap_.isPrefixPending()) return false;
    beep(Beep::Warning);
    keymap_.cancelPrefix();
    return true;
}

/// The release of Shift may have gone to a dialog, so any key without it ends the selection too.
void CommandProcessor::trackShiftKey(const KeyEvent& event) {
    const bool shiftHeld = event.stroke.keyCode == Key::Shift
                               ? event.pressed
                               : holds(event.stroke.shiftState, ShiftState::Shift);
    if (cuaSelecting_ && !shiftHeld) endShiftSelection();
}

void CommandProcessor::prepareMove(ShiftState shiftState) {
    if (activePane_ && keymap_.cuaMarking() && holds(shiftState, ShiftState::Shift)) {
        if (!isShiftMarking(activeDocument())) dispatchCommand(Command::MarkCUAStart);
        cuaSelecting_ = true;
    } else {
        endShiftSelection();
    }
}

/// Also ends one that no key began: a macro or an undo may leave a selection open.
void CommandProcessor::endShiftSelection() {
    cuaSelecting_ = false;
    if (isShiftMarking(activeDocument())) dispatchCommand(Command::MarkCUAEnd);
}

}  // namespace kelm
