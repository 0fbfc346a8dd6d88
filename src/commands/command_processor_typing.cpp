#include "commands/command_processor.h"

#include <utility>

#include "commands/templates/template_set.h"
#include "foundation/ascii.h"
#include "foundation/beep.h"
#include "foundation/scoped_value.h"

namespace kelm {
namespace {

/// Where the name of a template would begin: at the word before the cursor. Delimiters between
/// that word and the cursor belong to the name.
int templateKeyStart(const Document& document) {
    const TextLine& line = document.cursorLine();
    int start = line.cursorIndex();
    const auto before = [&] { return line.charAt(start - 1); };
    while (start > 0 && !isBlank(before()) && document.isDelimiter(before())) {
        --start;
    }
    while (start > 0 && document.isWordCharacter(before())) {
        --start;
    }
    return start;
}

/// The command that a backslash and this letter stand for in an expansion.
std::optional<Command> escapedCommand(char letter) {
    switch (letter) {
        case 'B': return Command::TabBack;
        case 'N': return Command::Enter;
        case 'T': return Command::Tab;
        default: return std::nullopt;
    }
}

}  // namespace

void CommandProcessor::typeCharacter(char character, ShiftState shiftState) {
    const bool quoted = std::exchange(quoteNextChar_, false);
    if (!checkNeeds(Needs::Writable) || (!quoted && refuseKeyCode(character, shiftState))) return;
    lastCommand_.reset();
    if (refuseAfterPrefix() || character == '\0') return;
    recorder_.recordKey(character, shiftState);

    Document& document = *activeDocument();
    deleteMarkForTyping(document);
    if (!quoted) {
        if (character == ' ' && expandTemplate(document)) return;
        if (options().lineWrap && document.cursorPoint().column >= options().wrapColumn) {
            document.wrapAtCursor();
        }
    }
    document.cursorLineForEdit().typeChar(character);
}

/// Some keys give a control code without Ctrl, such as Backspace while Shift is still down.
bool CommandProcessor::refuseKeyCode(char character, ShiftState shiftState) const {
    const bool isControlCode = static_cast<unsigned char>(character) < ' ' && character != '\t';
    const bool alt = holds(shiftState, ShiftState::Alt) && !options().allowAlt;
    const bool control =
        (isControlCode || holds(shiftState, ShiftState::Control)) && !options().allowControl;
    if (alt || control) beep(alt ? Beep::Information : Beep::Warning);
    return alt || control;
}

/// A mark that is begun but still empty goes too, or it would grow over the first character typed
/// and the second would delete that.
void CommandProcessor::deleteMarkForTyping(Document& document) const {
    if (!options().keyDeleteMark || !(document.hasMark() || document.isMarking())) return;
    document.deleteMark();
    document.clearMark();
}

bool CommandProcessor::expandTemplate(Document& document) {
    TextLine& line = document.cursorLine();
    if (!options().smartTemplate || !options().insertMode) return false;
    if (!line.isCursorOffWord() || line.isCursorOutside()) return false;

    const int start = templateKeyStart(document);
    const int length = std::min(line.cursorIndex() - start, ElectricTemplate::maxName);
    if (length == 0) return false;
    const ElectricTemplate* found = parts_.templates.find(line.text().substr(start, length));
    if (!found) return false;

    line.moveCursor(start);
    line.deleteChars(length);
    typeExpansion(document, found->expansion);
    return true;
}

void CommandProcessor::typeExpansion(Document& document, std::string_view expansion) {
    struct Place {
        int line;
        int index;
    };

    const ScopedValue running(expansionRunning_, true);
    std::optional<Place> cursor;
    while (!expansion.empty()) {
        const bool escaped = expansion.size() > 1 && expansion[0] == '\\';
        const char letter = escaped ? upperCased(expansion[1]) : '\0';
        const std::optional<Command> command = escapedCommand(letter);
        if (command) {
            runHandler(*command);
        } else if (letter == 'C') {
            cursor = Place{document.cursorLineIndex(), document.cursorLine().cursorIndex()};
        } else {
            document.cursorLineForEdit().typeChar(expansion[0]);
        }
        expansion.remove_prefix(command || letter == 'C' ? 2 : 1);
    }
    if (cursor) document.gotoLineIndex(cursor->line, cursor->index);
}

}  // namespace kelm
