/*
 * Turns mouse events into cursor moves, marks and menu commands. A left-button drag lasts from
 * `beginDrag` to `endDrag`, and `dragging_` tells the other handlers that one is on. `dragPoint_`
 * keeps the latest mouse position for the timer, which goes on scrolling while the mouse rests
 * outside the pane.
 */
#include "view/edit_pane.h"

#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "platform/window/frame_window.h"
#include "resources/menus.h"
#include "view/document_window.h"

namespace kelm {
namespace {

constexpr Milliseconds autoScrollInterval{50};

// Control wins when both keys are held; with neither, the mark is a column block.
MarkType markTypeFor(ShiftState state) {
    if (holds(state, ShiftState::Control)) return MarkType::Line;
    return holds(state, ShiftState::Shift) ? MarkType::Stream : MarkType::Column;
}

}  // namespace

void EditPane::onButtonDown(const MouseEvent& event) {
    // A second button pressed during a drag must neither restart it nor open the menu.
    if (dragging_) return;
    if (event.button == MouseButton::Left) beginDrag(event);
    if (event.button == MouseButton::Right) showContextMenu(event.position);
}

void EditPane::onDoubleClick(const MouseEvent& event) {
    if (event.button != MouseButton::Left) {
        onButtonDown(event);
    } else if (context_.processor.runHandler(Command::MarkWordCurrent)) {
        updateAfterEdit();
    } else {
        context_.reporter.refuse(message(Text::NotOverWord));
    }
}

void EditPane::onMouseMove(const MouseEvent& event) {
    if (!dragging_) return;
    dragPoint_ = event.position;
    if (Rect::at({}, clientSize()).contains(dragPoint_)) {
        autoScrollTimer_.reset();
        // Back inside, the mouse moves the cursor by itself, so the timer is dropped.
        moveCursorToPoint(dragPoint_);
    } else if (!autoScrollTimer_) {
        // Started once on leaving the pane. Later moves outside just update `dragPoint_`, which
        // each tick reads. The direct call below spares the user the first 50 ms.
        autoScrollTimer_.emplace(autoScrollInterval, [this] { onAutoScroll(); });
        onAutoScroll();
    }
}

void EditPane::onButtonUp(const MouseEvent& event) {
    if (!dragging_ || event.button != MouseButton::Left) return;
    moveCursorToPoint(event.position);
    endDrag();
}

/// From here to `endDrag` is one undo step, so that undoing never leads back into a drag.
void EditPane::beginDrag(const MouseEvent& event) {
    dragging_ = true;
    dragPoint_ = event.position;
    setCaretVisible(false);
    // The mark begins at the cursor, so the cursor has to be under the mouse first.
    moveCursorToPoint(dragPoint_);
    document_.setMarkType(markTypeFor(event.shiftState));
    document_.beginMarkAtCursor();
    repaintDirtyLines();
}

// Also reached from `onFocus`, where no release point is known; the mark then ends at the cursor's
// last place.
void EditPane::endDrag() {
    dragging_ = false;
    autoScrollTimer_.reset();
    document_.endMarkAtCursor();
    updateAfterEdit();
    setCaretVisible(true);
}

void EditPane::onAutoScroll() {
    scroller_.autoScrollStep(dragPoint_);
    // After the scroll the same point lies over another cell.
    moveCursorToPoint(dragPoint_);
}

void EditPane::moveCursorToPoint(Point point) {
    const TextPoint cell = scroller_.pointToCell(point);
    document_.gotoLineColumn(cell.line, cell.column);
    placeCaret();
    repaintDirtyLines();
}

void EditPane::showContextMenu(Point point) {
    Menu menu = editPaneMenu();
    for (const Command command :
         {Command::MarkCaseUpper, Command::MarkCaseLower, Command::MarkCaseTranspose}) {
        menu.find(command)->enabled = document_.hasMark();
    }
    // The screen's origin in client coordinates is the pane's offset negated. For a pane at (200,
    // 100) it is (-200, -100), so the point (10, 20) becomes (210, 120).
    const Point screenOrigin = screenToClient({});
    const Point onScreen{point.x - screenOrigin.x, point.y - screenOrigin.y};
    if (const auto command = window_.frame().trackMenu(menu, onScreen)) onCommand(*command);
}

void EditPane::onCommand(Command command) {
    // Lives to the end of the method, so it spans the update as well.
    const BusyCursor busy;
    context_.processor.runHandler(command);
    updateAfterEdit();
}

}  // namespace kelm
