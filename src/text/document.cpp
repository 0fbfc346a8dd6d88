/*
 * Moves the cursor, keeps bookmarks and gathers the lines to repaint. Moves by line, column, index
 * or bookmark end in placeCursor, which opens an undo step, calls setCursor and then lets the mark
 * follow. By contrast, restore calls setCursor directly, without opening that step. Flagged lines
 * pile up in one range until takeRepaintLines hands it over and empties it.
 */
#include "text/document.h"

#include <algorithm>
#include <utility>

#include "foundation/ascii.h"

namespace kelm {
namespace {

bool isBookmarkNumber(int number) {
    return number >= 0 && number < Document::bookmarkCount;
}

}  // namespace

// The count must drop before the depths are propagated, or the last operation would still seem to
// be running. When operations nest, the inner one leaves the count above zero and the work to the
// outer one.
Document::BulkOperation::~BulkOperation() {
    --document_.bulkDepth_;
    document_.propagateCommentState();
}

Document::Document(const Options& options, PrivateClipboard& clipboard, Reporter& reporter)
    : options_(options), clipboard_(clipboard), reporter_(reporter) {}

TextLine& Document::cursorLineForEdit() {
    makeReal(cursorLine_);
    return cursorLine();
}

void Document::moveToLine(int number) {
    if (number == cursorLine_) return;
    if (number < 0 || number > lineCount()) number = lineCount();
    // The column is kept, not the index, since tabs set them apart: with tabs of 8, column 8 is
    // index 1 on a line that starts with a tab, but index 8 on one of plain letters.
    const int column = cursorLine().displayColumn();
    placeCursor(number, lineAt(number).indexOfColumn(column));
}

void Document::gotoLineColumn(int number, int column) {
    gotoLineIndex(number, lineAt(number).indexOfColumn(column));
}

void Document::gotoLineIndex(int number, int index) {
    placeCursor(number < 0 || number > lineCount() ? lineCount() : number, index);
}

void Document::cursorUp() {
    if (cursorLine_ > 0) moveToLine(cursorLine_ - 1);
}

BookmarkResult Document::setBookmark(int number) {
    if (!isBookmarkNumber(number)) return BookmarkResult::BadNumber;
    bookmarks_[number] = cursorLine_;
    return BookmarkResult::Done;
}

BookmarkResult Document::gotoBookmark(int number) {
    if (!isBookmarkNumber(number)) return BookmarkResult::BadNumber;
    if (!bookmarks_[number]) return BookmarkResult::NotSet;
    gotoLineIndex(*bookmarks_[number], 0);
    return BookmarkResult::Done;
}

int Document::previousTabStop(int column) const {
    // Goes one stop below the cell that holds the column: with tabs of 4, column 10 gives 4. To
    // get 8, shiftMark adds tabSize - 1 first, passing 13.
    return std::max(column / options_.tabSize - 1, 0) * options_.tabSize;
}

int Document::nextTabStop(int column) const {
    return (column / options_.tabSize + 1) * options_.tabSize;
}

void Document::discardChanges() {
    undoManager_.clear();
    changeCount_ = 0;
}

void Document::setSyntaxCharacters(std::string_view delimiters, char quote, char escape) {
    delimiters_ = delimiters;
    quoteChar_ = quote;
    escapeChar_ = escape;
}

bool Document::isDelimiter(char character) const {
    return delimiters_.find(character) != std::string::npos;
}

bool Document::isWordCharacter(char character) const {
    return !isBlank(character) && !isDelimiter(character);
}

bool Document::takeLayoutChanged() {
    return std::exchange(layoutChanged_, false);
}

std::optional<LineRange> Document::takeRepaintLines() {
    return std::exchange(repaintLines_, std::nullopt);
}

void Document::flagLines(LineRange range) {
    repaintLines_ = repaintLines_.value_or(range).joinedWith(range);
}

void Document::placeCursor(int number, int index) {
    // Past the last column the cursor stays there: a step beyond must never take it back.
    index = std::clamp(index, 0, TextLine::maxLength);
    if (number != cursorLine_ || index != cursorLine().cursorIndex()) {
        undoManager_.openStep();
        setCursor(number, index);
    }
    markFollowsCursor();
}

void Document::setCursor(int number, int index) {
    // Must come before cursorLine_ changes, so that the range takes in the line the cursor leaves.
    flagLines(LineRange::between(cursorLine_, number));
    cursorLine_ = std::min(number, lineCount());
    cursorLine().cursorIndex_ = index;
}

CursorState Document::cursorState() const {
    return {cursorLine_, cursorLine().cursorIndex(), mark_};
}

void Document::restore(const CursorState& state) {
    setCursor(state.line, state.index);
    setMark(state.mark);
}

}  // namespace kelm
