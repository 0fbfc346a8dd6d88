#include "commands/handlers/move_commands.h"

#include "commands/command_processor.h"
#include "commands/handlers/page_commands.h"

namespace kelm {

bool moveLineEnd(CommandProcessor& processor) {
    processor.document().cursorLine().cursorToEnd();
    return true;
}

bool moveLineHome(CommandProcessor& processor) {
    processor.document().cursorLine().cursorToStart();
    return true;
}

bool moveLineCenter(CommandProcessor& processor) {
    TextLine& line = processor.document().cursorLine();
    line.moveCursor(line.length() / 2);
    return true;
}

bool moveLineLeft(CommandProcessor& processor) {
    processor.document().cursorLine().cursorLeft();
    return true;
}

/// Goes on past the text, but only as far as the view can follow.
bool moveLineRight(CommandProcessor& processor) {
    const PaneScroller& scroller = processor.pane().scroller();
    TextLine& line = processor.document().cursorLine();
    const int column = line.displayColumn();
    if (column < scroller.posX() + scroller.visibleColumns() &&
        column < scroller.lastReachableColumn()) {
        line.cursorRight();
    }
    return true;
}

bool moveLineUp(CommandProcessor& processor) {
    processor.document().cursorUp();
    return true;
}

bool moveLineDown(CommandProcessor& processor) {
    processor.document().cursorDown();
    return true;
}

bool moveLineUpAndFirst(CommandProcessor& processor) {
    moveLineUp(processor);
    processor.document().cursorLine().cursorToFirstNonBlank();
    return true;
}

bool moveLineUpAndLast(CommandProcessor& processor) {
    return moveLineUp(processor) && moveLineEnd(processor);
}

bool moveLineDownAndFirst(CommandProcessor& processor) {
    moveLineDown(processor);
    processor.document().cursorLine().cursorToFirstNonBlank();
    return true;
}

bool moveLineDownAndLast(CommandProcessor& processor) {
    return moveLineDown(processor) && moveLineEnd(processor);
}

bool moveDocumentStart(CommandProcessor& processor) {
    processor.document().gotoFirstLine();
    return moveLineHome(processor);
}

bool moveDocumentEnd(CommandProcessor& processor) {
    processor.document().gotoLastLine();
    return moveLineEnd(processor);
}

bool moveDocumentCenter(CommandProcessor& processor) {
    processor.document().moveToLine(processor.document().lineCount() / 2);
    return true;
}

bool moveDocumentStartEx(CommandProcessor& processor) {
    switch (processor.repeatCount()) {
        case 0: return moveLineHome(processor);
        case 1: return movePageStart(processor) && moveLineHome(processor);
        case 2: return moveDocumentStart(processor);
        default: return true;
    }
}

bool moveDocumentEndEx(CommandProcessor& processor) {
    switch (processor.repeatCount()) {
        case 0: return moveLineEnd(processor);
        case 1: return movePageEnd(processor) && moveLineEnd(processor);
        case 2: return moveDocumentEnd(processor);
        default: return true;
    }
}

}  // namespace kelm
