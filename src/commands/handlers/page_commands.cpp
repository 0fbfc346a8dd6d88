#include "commands/handlers/page_commands.h"

#include <algorithm>

#include "commands/command_processor.h"

namespace kelm {
namespace {

PaneScroller& scrollerOf(CommandProcessor& processor) {
    return processor.pane().scroller();
}

/// Rows and columns of the view count from its top left cell, and may lie outside it.
bool moveToRow(CommandProcessor& processor, int row) {
    processor.document().moveToLine(std::max(0, scrollerOf(processor).posY() + row));
    return true;
}

bool moveToViewColumn(CommandProcessor& processor, int column) {
    const int target = std::max(0, scrollerOf(processor).posX() + column);
    processor.document().cursorLine().moveCursorToColumn(target);
    return true;
}

bool scrollCursorLineToRow(CommandProcessor& processor, int row) {
    PaneScroller& scroller = scrollerOf(processor);
    scroller.scrollTo(scroller.posX(), processor.document().cursorLineIndex() - row);
    return true;
}

/// The cursor keeps its row. False when the view is at that end already.
bool turnPage(CommandProcessor& processor, ScrollCode code) {
    PaneScroller& scroller = scrollerOf(processor);
    const int row = processor.document().cursorLineIndex() - scroller.posY();
    return scroller.scrollVertical(code) && moveToRow(processor, row);
}

bool turnPageSideways(CommandProcessor& processor, ScrollCode code) {
    PaneScroller& scroller = scrollerOf(processor);
    const int column = processor.document().cursorPoint().column - scroller.posX();
    scroller.scrollHorizontal(code);
    return moveToViewColumn(processor, column);
}

}  // namespace

bool movePageUp(CommandProcessor& processor) {
    if (!turnPage(processor, ScrollCode::PageUp)) processor.document().gotoFirstLine();
    return true;
}

bool movePageDown(CommandProcessor& processor) {
    if (!turnPage(processor, ScrollCode::PageDown)) processor.document().gotoLastLine();
    return true;
}

bool movePageLeft(CommandProcessor& processor) {
    return turnPageSideways(processor, ScrollCode::PageUp);
}

bool movePageRight(CommandProcessor& processor) {
    return turnPageSideways(processor, ScrollCode::PageDown);
}

bool movePageStart(CommandProcessor& processor) {
    return moveToRow(processor, 0);
}

bool movePageCenter(CommandProcessor& processor) {
    return moveToRow(processor, scrollerOf(processor).visibleLines() / 2);
}

bool movePageEnd(CommandProcessor& processor) {
    return moveToRow(processor, scrollerOf(processor).visibleLines() - 1);
}

bool moveLineLeftEdge(CommandProcessor& processor) {
    return moveToViewColumn(processor, 0);
}

bool moveLineRightEdge(CommandProcessor& processor) {
    return moveToViewColumn(processor, scrollerOf(processor).visibleColumns() - 1);
}

bool scrollLineUp(CommandProcessor& processor) {
    scrollerOf(processor).scrollVertical(ScrollCode::LineUp);
    processor.document().cursorUp();
    return true;
}

bool scrollLineDown(CommandProcessor& processor) {
    scrollerOf(processor).scrollVertical(ScrollCode::LineDown);
    processor.document().cursorDown();
    return true;
}

bool scrollLineLeft(CommandProcessor& processor) {
    scrollerOf(processor).scrollHorizontal(ScrollCode::LineUp);
    processor.document().cursorLine().cursorLeft();
    return true;
}

bool scrollLineRight(CommandProcessor& processor) {
    scrollerOf(processor).scrollHorizontal(ScrollCode::LineDown);
    processor.document().cursorLine().cursorRight();
    return true;
}

bool scrollLinePageStart(CommandProcessor& processor) {
    return scrollCursorLineToRow(processor, 0);
}

bool scrollLinePageCenter(CommandProcessor& processor) {
    return scrollCursorLineToRow(processor, scrollerOf(processor).visibleLines() / 2);
}

bool scrollLinePageEnd(CommandProcessor& processor) {
    return scrollCursorLineToRow(processor, scrollerOf(processor).visibleLines() - 1);
}

}  // namespace kelm
