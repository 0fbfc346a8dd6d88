#include "commands/handlers/edit_commands.h"

#include "commands/command_processor.h"
#include "commands/handlers/mark_commands.h"
#include "commands/indentation.h"
#include "foundation/message_buffer.h"

namespace kelm {
namespace {

/// Types what that line shows in the cursor's column.
void copyCharacterFrom(Document& document, int number) {
    const TextLine& line = document.lineAt(number);
    const int index = line.indexOfColumn(document.cursorPoint().column + 1) - 1;
    const char character = index < line.length() ? line.charAt(index) : ' ';
    document.cursorLineForEdit().typeChar(character);
}

}  // namespace

bool backspace(CommandProcessor& processor) {
    processor.document().cursorLine().backspace();
    return true;
}

bool charDelete(CommandProcessor& processor) {
    processor.document().cursorLine().deleteChars(1);
    return true;
}

bool charCopyFromLineAbove(CommandProcessor& processor) {
    Document& document = processor.document();
    const int number = document.cursorLineIndex();
    if (number > 0) copyCharacterFrom(document, number - 1);
    return true;
}

bool charCopyFromLineBelow(CommandProcessor& processor) {
    Document& document = processor.document();
    const int number = document.cursorLineIndex();
    if (number < document.lineCount()) copyCharacterFrom(document, number + 1);
    return true;
}

bool charQuote(CommandProcessor& processor) {
    processor.quoteNextChar();
    if (!processor.recorder().isPlaying()) {
        processor.reporter().report(Beep::Information, message(Text::EnterLiteral));
    }
    return true;
}

bool lineDelete(CommandProcessor& processor) {
    processor.document().deleteLine(processor.document().cursorLineIndex());
    return true;
}

bool lineDeleteStart(CommandProcessor& processor) {
    processor.document().cursorLine().deleteToStart();
    return true;
}

bool lineDeleteEnd(CommandProcessor& processor) {
    processor.document().cursorLine().deleteToEnd();
    return true;
}

bool lineCase(CommandProcessor& processor, CaseChange change) {
    TextLine& line = processor.document().cursorLine();
    line.changeCase(change, 0, line.length());
    return true;
}

bool enter(CommandProcessor& processor) {
    Document& document = processor.document();
    const Options& options = processor.options();
    if (options.insertMode) processor.deleteMarkForTyping(document);
    if (processor.isExpansionRunning() || !smartBrace(document, options)) {
        breakLine(document, options);
    }
    return true;
}

bool enterOpen(CommandProcessor& processor) {
    Document& document = processor.document();
    breakLine(document, processor.options());
    document.cursorUp();
    document.cursorLine().cursorToEnd();
    return true;
}

bool enterNext(CommandProcessor& processor) {
    Document& document = processor.document();
    if (!document.cursorLine().isCursorAtStart()) document.cursorLine().cursorToEnd();
    document.enter(/*force=*/true);
    autoIndent(document, processor.options());
    return true;
}

bool tab(CommandProcessor& processor) {
    return (processor.options().insertMode && markShiftRight(processor)) || tabChar(processor);
}

bool tabBack(CommandProcessor& processor) {
    return (processor.options().insertMode && markShiftLeft(processor)) || tabBackChar(processor);
}

bool tabChar(CommandProcessor& processor) {
    Document& document = processor.document();
    const int column = document.cursorPoint().column;
    const int stop = document.nextTabStop(column);
    if (!processor.options().insertMode) {
        document.cursorLine().moveCursorToColumn(stop);
    } else if (processor.options().useTabs) {
        document.cursorLineForEdit().typeChar('\t');
    } else {
        document.cursorLineForEdit().typeChar(' ', stop - column);
    }
    return true;
}

bool tabBackChar(CommandProcessor& processor) {
    Document& document = processor.document();
    const int stop = document.previousTabStop(document.cursorPoint().column);
    document.cursorLine().moveCursorToColumn(stop);
    return true;
}

bool undo(CommandProcessor& processor) {
    if (!processor.document().undoManager().undo()) {
        processor.reporter().refuse(message(Text::NothingToUndo));
    }
    return true;
}

bool redo(CommandProcessor& processor) {
    if (!processor.document().undoManager().redo()) {
        processor.reporter().refuse(message(Text::NothingToRedo));
    }
    return true;
}

}  // namespace kelm
