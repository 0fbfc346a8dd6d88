/*
 * Keeps the document, the scroller and the caret of a pane in step. Work on the document is
 * followed by `updateAfterEdit`, which refreshes the extent, scrolls, places the caret and then
 * invalidates the changed lines. Scrolling runs the other way: the view moves first and
 * `followScroll` brings the cursor after it. Caret and repaint positions come from the scroller,
 * so they are worked out after it has moved.
 */
#include "view/edit_pane.h"

#include <algorithm>

#include "foundation/configuration.h"
#include "foundation/message_buffer.h"
#include "foundation/write_refusal.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/window/frame_window.h"
#include "syntax/color_table.h"
#include "view/document_window.h"
#include "view/line_painter.h"

namespace kelm {
namespace {

constexpr int marginWidth = 3;
constexpr int insertCaretWidth = 2;

// Keeps Control and Alt and drops whatever else the state holds.
ShiftState withoutShift(ShiftState state) {
    const auto part = [state](ShiftState key) {
        return holds(state, key) ? key : ShiftState::None;
    };
    return part(ShiftState::Control) | part(ShiftState::Alt);
}

}  // namespace

EditPane::EditPane(DocumentWindow& window, ViewContext context)
    : ScrollPane(window),
      window_(window),
      context_(context),
      document_(context.configuration, context.clipboard, context.reporter),
      lexer_(context.colorTable.defaultLexer()) {
    scroller_.setViewSize(clientSize());
    applyFont();
}

bool EditPane::openFile(std::string_view path) {
    const bool untitled = path.empty();
    const bool onDisk = !untitled && fileExists(path);
    // The name goes first, since `load` takes no path and a missing file still leaves its name on
    // the empty document. An untitled document counts as opened, a missing file does not.
    document_.setFileName(untitled ? untitledName : path);
    if (!onDisk) document_.makeEmpty();
    const bool opened = onDisk ? document_.load() : untitled;
    context_.reporter.inform(document_.fullPath());

    chooseProfile(document_.fullPath());
    fitView();
    if (document_.nulsReplaced()) context_.reporter.fail(message(Text::NulsReplaced));
    return opened;
}

bool EditPane::reloadFile() {
    // Both outcomes run on to the end of the method, where the caret is shown again.
    setCaretVisible(false);
    const bool reloaded = document_.reload();
    if (reloaded) {
        chooseProfile(document_.fullPath());
        fitView();
        context_.reporter.report(Beep::Information,
                                 message(Text::FileReloaded, document_.fullPath()));
    } else {
        const std::string& path = document_.fullPath();
        context_.reporter.fail(whyNotRead(path, message(Text::OpenFailed, path)));
    }
    setCaretVisible(true);
    return reloaded;
}

// The recount of comments depends on the delimiters, quote and comment tokens, so these are set
// before it. The lines gathered for repainting are then taken and dropped, because the whole pane
// is invalidated anyway.
void EditPane::chooseProfile(std::string_view fileName) {
    lexer_ = context_.colorTable.profileForExtension(extensionOf(fileName));
    document_.setSyntaxCharacters(lexer_->delimiters(), lexer_->quoteChar, '\\');
    document_.setCommentTokens(lexer_->commentStart(), lexer_->commentEnd());
    document_.recountComments();
    document_.takeRepaintLines();
    invalidate();
}

// The cell size comes first: the caret's shape, the scroll ranges and the caret's place are
// computed from it.
void EditPane::applyFont() {
    scroller_.setCellSize(context_.configuration.currentFont().cellSize());
    createCaret();
    applyMargin();
}

void EditPane::applyMargin() {
    scroller_.setMargin({context_.configuration.hasMargin ? marginWidth : 0, 0});
    invalidate();
    // `cellToClient` adds the margin, so the caret has to be placed anew.
    fitView();
}

void EditPane::createCaret() {
    const Size cell = scroller_.cellSize();
    // A thin bar stands for insert mode, a block as wide as a cell for the other.
    setCaretSize({context_.configuration.insertMode ? insertCaretWidth : cell.width, cell.height});
}

void EditPane::updateAfterEdit(bool repaint) {
    // The ranges must fit the new text before the scroller is asked to show the cursor.
    if (document_.takeLayoutChanged()) updateExtent();
    scroller_.ensureVisible(document_.cursorPoint());
    placeCaret();
    // Opens a new undo group, so the next edit is not undone together with this one.
    document_.undoManager().beginGroup();
    if (repaint) repaintDirtyLines();
}

void EditPane::scrollIntoView(int column, int line, int width) {
    updateExtent();
    scroller_.scrollIntoView(column, line, width);
}

void EditPane::centreCursorLine() {
    updateExtent();
    scroller_.centreLine(document_.cursorLineIndex());
    updateAfterEdit();
    // Recorded last, so that it holds the first line really reached after the range has limited
    // the scrolling. `onSize` compares against it.
    centring_ = {document_.cursorLineIndex(), scroller_.posY()};
}

void EditPane::placeCaret() {
    const TextPoint cursor = document_.cursorPoint();
    context_.processor.showCaretPosition(*this, cursor.line, cursor.column);
    moveCaret(scroller_.cellToClient(cursor));
}

void EditPane::onPaint(Canvas& canvas, Rect area) {
    LinePainter(canvas, area, document_, *lexer_, scroller_, context_.configuration.currentFont())
        .paint();
}

void EditPane::onSize(Size size) {
    const bool centred = centring_ == Centring{document_.cursorLineIndex(), scroller_.posY()};
    scroller_.setViewSize(size);
    invalidate();
    if (centred) {
        centreCursorLine();
    } else {
        fitView();
    }
}

void EditPane::onScroll(Axis axis, ScrollCode code, int thumb) {
    const Point oldPosition = scroller_.position();
    if (axis == Axis::Vertical) {
        scroller_.scrollVertical(code, thumb);
    } else {
        scroller_.scrollHorizontal(code, thumb);
    }

    // During a drag the mouse stays put while the text moves under it, so the cursor goes to the
    // cell now under the mouse and the mark grows with it.
    if (dragging_) {
        moveCursorToPoint(dragPoint_);
    } else {
        followScroll(oldPosition);
    }
}

void EditPane::onChar(char character, ShiftState shiftState) {
    // Typing is dropped unless this pane's window is the active child of the frame.
    if (window_.frame().activeChild() != &window_) return;
    context_.processor.typeCharacter(character, withoutShift(shiftState));
    updateAfterEdit();
}

void EditPane::onFocus(bool gained) {
    if (gained) {
        fitView();
    } else if (dragging_) {
        endDrag();
    }
}

void EditPane::updateExtent() {
    scroller_.setExtent(document_.longestWidth(), document_.lineCount());
    scroller_.updateRanges();
}

void EditPane::fitView() {
    updateExtent();
    scroller_.ensureVisible(document_.cursorPoint());
    placeCaret();
}

void EditPane::repaintDirtyLines() {
    const std::optional<LineRange> dirty = document_.takeRepaintLines();
    if (!dirty) return;
    const Rect view = scroller_.visibleCells();
    const int first = std::max(dirty->first, view.top);
    const int last = std::min(dirty->last, view.bottom);  // The row cut by the edge counts too.
    if (first > last) return;
    invalidate({0, scroller_.cellToClient({0, first}).y, clientSize().width,
                scroller_.cellToClient({0, last + 1}).y});
}

/// A cursor that the user has scrolled out of view takes its old place on the screen again.
void EditPane::followScroll(Point oldPosition) {
    const auto follow = [](int place, int oldFirst, int first, int end) {
        if (first <= place && place < end) return place;
        return std::clamp(place + first - oldFirst, first, end - 1);
    };
    const Rect view = scroller_.visibleCells();
    const TextPoint cursor = document_.cursorPoint();
    const TextPoint target{follow(cursor.column, oldPosition.x, view.left, view.right),
                           follow(cursor.line, oldPosition.y, view.top, view.bottom)};
    if (target != cursor) {
        document_.gotoLineColumn(target.line, target.column);
        // Aiming into a tab lands behind it, which may be past the right edge.
        if (document_.cursorPoint().column >= view.right) document_.cursorLine().cursorLeft();
        // Moving the cursor ends the undo step, as it does after an edit.
        document_.undoManager().beginGroup();
    }
    // Needed even if the cursor kept its cell, because that cell now lies elsewhere in the client
    // area.
    placeCaret();
    repaintDirtyLines();
}

}  // namespace kelm
