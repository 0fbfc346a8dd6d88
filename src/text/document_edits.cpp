#include "text/document.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "foundation/message_buffer.h"
#include "foundation/reporter.h"

namespace kelm {
namespace {

/// Just after the last blank before the cursor, or 0. In the space past the text, any place will
/// do.
int wrapPointOf(const TextLine& line) {
    int index = line.cursorIndex() - 1;
    if (index >= line.length()) return index;
    while (index > 0 && !isBlank(line.charAt(index))) {
        --index;
    }
    return index > 0 ? index + 1 : 0;
}

}  // namespace

bool Document::insertLine(std::string_view text) {
    if (!fits(static_cast<int>(text.size()))) return false;
    undoManager_.record(InsertLineAction{cursorLine_, std::string(text)});
    return true;
}

void Document::deleteLine(int number) {
    if (number < 0 || number >= lineCount()) return;
    const int column = cursorLine().displayColumn();
    removeLine(number);
    const BulkOperation keepsMark(*this);
    gotoLineColumn(cursorLine_, column);
}

bool Document::joinNextLine() {
    if (cursorLine_ + 1 >= lineCount()) return false;
    const TextLine& line = cursorLine();
    const std::string padding = line.paddingTo(line.cursorIndex());
    const int joint = line.length() + static_cast<int>(padding.size());
    if (!fits(joint + lineAt(cursorLine_ + 1).length())) return false;
    if (!padding.empty()) {
        replaceChars(cursorLine_, line.length(), 0, padding);
        placeCursor(cursorLine_, joint);
    }
    undoManager_.record(JoinLineAction{cursorLine_});
    return true;
}

void Document::splitCursorLine() {
    const TextLine& line = cursorLineForEdit();
    undoManager_.record(SplitLineAction{cursorLine_, std::min(line.cursorIndex(), line.length())});
}

void Document::enter(bool force) {
    if (!isInsertMode() && !force) return gotoLineIndex(cursorLine_ + 1, 0);
    const bool pastLastLine = cursorLine_ == lineCount();
    if (!pastLastLine && !cursorLine().isCursorWithin()) {
        gotoLineIndex(cursorLine_ + 1, 0);
        insertEmptyLineAbove();
        return;
    }
    if (pastLastLine || cursorLine().isCursorAtStart()) {
        insertEmptyLineAbove();
    } else {
        splitCursorLine();
    }
    gotoLineIndex(cursorLine_ + 1, 0);
}

void Document::wrapAtCursor() {
    TextLine& line = cursorLineForEdit();
    const int index = line.cursorIndex();
    const int wrapPoint = wrapPointOf(line);
    if (wrapPoint >= line.length() && line.length() > 0) {
        line.cursorToEnd();
        enter();
    } else if (wrapPoint > 0) {
        line.moveCursor(wrapPoint);
        splitCursorLine();
        gotoLineIndex(cursorLine_ + 1, index - wrapPoint);
    }
}

bool Document::replaceChars(int number, int index, int count, std::string_view text) {
    if (number < 0 || number > lineCount()) return false;
    const int length = lineAt(number).length();
    index = std::clamp(index, 0, length);
    count = std::clamp(count, 0, length - index);
    const int newCount = static_cast<int>(text.size());
    if (count == 0 && newCount == 0) return true;
    if (!fits(length - count + newCount)) return false;
    makeReal(number);

    // The text is copied before any action runs, since it may be a piece of this very line.
    const int shared = std::min(count, newCount);
    std::string overwritten(text.substr(0, shared));
    std::string inserted(text.substr(shared));
    if (shared > 0) undoManager_.record(OverwriteCharAction{number, index, std::move(overwritten)});
    index += shared;
    if (count > shared) undoManager_.record(DeleteCharAction{number, index, count - shared});
    if (newCount > shared) {
        undoManager_.record(InsertCharAction{number, index, std::move(inserted)});
    }
    return true;
}

/// An edit of its own, which undo takes back with the edit that needed it. Recorded actions stay
/// valid, since an empty line at the end moves no other.
void Document::makeReal(int number) {
    if (number != lineCount()) return;
    const int index = lineAt(number).cursorIndex();
    undoManager_.record(InsertLineAction{number, {}});
    lines_.lineAt(number).cursorIndex_ = index;
}

/// Tells the user when a line of that length does not.
bool Document::fits(int length) {
    if (length <= TextLine::maxLength) return true;
    reporter_.refuse(message(Text::LineTooLong, std::to_string(TextLine::maxLength)));
    return false;
}

/// Inserts them above the cursor line, where the cursor stays, or below it with the cursor going
/// along, as the options say.
bool Document::insertLines(std::span<const std::string_view> texts) {
    for (const std::string_view text : texts) {
        if (options_.insertAfterCursor) cursorDown();
        if (!insertLine(text)) return false;
        if (!options_.insertAfterCursor) cursorDown();
    }
    return true;
}

void Document::removeLine(int number) {
    undoManager_.record(DeleteLineAction{number});
}

}  // namespace kelm
