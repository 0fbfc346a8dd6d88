#include "commands/handlers/mark_commands.h"

#include "commands/command_processor.h"
#include "commands/handlers/edit_commands.h"
#include "commands/handlers/move_commands.h"
#include "foundation/busy_cursor.h"

namespace kelm {
namespace {

bool moveToMarkPoint(CommandProcessor& processor, TextPoint MarkRange::*point) {
    Document& document = processor.document();
    if (!document.hasMark()) return true;
    if (document.isMarking()) document.endMarkAtCursor();
    const TextPoint target = document.markRange().*point;
    document.gotoLineColumn(target.line, target.column);
    return true;
}

bool shiftMark(CommandProcessor& processor, int columns) {
    if (!processor.document().hasMark()) return false;
    processor.document().shiftMark(columns, processor.options().useTabs);
    return true;
}

}  // namespace

bool markCuaStart(CommandProcessor& processor) {
    processor.document().setMarkType(MarkType::Cua);
    processor.document().beginMarkAtCursor();
    return true;
}

bool markCuaEnd(CommandProcessor& processor) {
    if (processor.document().isMarking()) processor.document().endMarkAtCursor();
    return true;
}

bool markSet(CommandProcessor& processor, MarkType type) {
    Document& document = processor.document();
    const MarkType oldType = document.markType();
    if (oldType == type) return true;
    document.setMarkType(type);
    if (oldType == MarkType::None) {
        document.beginMarkAtCursor();
    } else {
        document.extendMarkToCursor();
    }
    return true;
}

bool markReset(CommandProcessor& processor) {
    processor.document().endMarkAtCursor();
    return true;
}

bool markToggle(CommandProcessor& processor, MarkType type) {
    return processor.document().markType() == type ? markHide(processor) : markSet(processor, type);
}

bool markHide(CommandProcessor& processor) {
    processor.document().clearMark();
    return true;
}

bool markSelectAll(CommandProcessor& processor) {
    markHide(processor);
    moveDocumentStart(processor);
    markSet(processor, MarkType::Line);
    moveDocumentEnd(processor);
    return markReset(processor);
}

bool markCursorStart(CommandProcessor& processor) {
    return moveToMarkPoint(processor, &MarkRange::start);
}

bool markCursorEnd(CommandProcessor& processor) {
    return moveToMarkPoint(processor, &MarkRange::end);
}

bool markCursorToggle(CommandProcessor& processor) {
    const Document& document = processor.document();
    const bool atStart = document.cursorPoint() == document.markRange().start;
    return atStart ? markCursorEnd(processor) : markCursorStart(processor);
}

bool markCase(CommandProcessor& processor, CaseChange change) {
    processor.document().changeMarkCase(change);
    return true;
}

bool markShiftLeft(CommandProcessor& processor) {
    return shiftMark(processor, -processor.options().tabSize);
}

bool markShiftRight(CommandProcessor& processor) {
    return shiftMark(processor, processor.options().tabSize);
}

bool markDelete(CommandProcessor& processor) {
    return consumeMark(processor.document(), &Document::deleteMark);
}

bool markDeleteEx(CommandProcessor& processor) {
    return markDelete(processor) || charDelete(processor);
}

bool consumeMark(Document& document, bool (Document::*operation)()) {
    if (!document.hasMark()) return false;
    const BusyCursor busy;
    if ((document.*operation)()) document.clearMark();
    return true;
}

}  // namespace kelm
