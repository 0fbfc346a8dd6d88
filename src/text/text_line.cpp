/*
 * Converts between character indices and display columns, and carries out the cursor moves and
 * edits of a line. Nothing here changes the line's own text or cursor directly: edits go through
 * the owner's replaceChars and moves through its placeCursor. Both are given the number of the
 * cursor line, so calling them on another line would mix one line's indices with another's text.
 */
#include "text/text_line.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "text/document.h"

namespace kelm {

std::string withCase(std::string_view text, CaseChange change) {
    std::string changed(text);
    for (char& c : changed) {
        // Toggle decides for each character: "aB" becomes "Ab".
        const bool raise = change == CaseChange::Toggle ? isLower(c) : change == CaseChange::Upper;
        c = raise ? upperCased(c) : lowerCased(c);
    }
    return changed;
}

int TextLine::indentLength() const {
    return static_cast<int>(std::ranges::find_if_not(text(), isBlank) - text().begin());
}

std::string TextLine::copyPadded(int index, int count) const {
    count = std::max(count, 0);
    // The index is clamped because substr throws when it starts past the end.
    std::string copy(text().substr(std::clamp(index, 0, length()), count));
    copy.resize(count, ' ');
    return copy;
}

int TextLine::indexOfColumn(int column) const {
    int index = 0;
    int reached = 0;
    for (; index < length() && reached < column; ++index) {
        reached = charAt(index) == '\t' ? owner_->nextTabStop(reached) : reached + 1;
    }
    // With tab stops every 8 columns, column 3 of a tab and "x" gives index 1, after the tab.
    // Column 12 gives 5: the text ends at index 2, column 9, and each column beyond counts as one
    // index.
    return reached < column ? index + (column - reached) : index;
}

int TextLine::columnOfIndex(int index) const {
    const int within = std::clamp(index, 0, length());
    int column = 0;
    for (const char c : text().substr(0, within)) {
        column = c == '\t' ? owner_->nextTabStop(column) : column + 1;
    }
    return column + std::max(index - within, 0);
}

std::optional<int> TextLine::commentCloseIndex() const {
    return owner_->commentTokens_.closeIndex(text());
}

bool TextLine::moveCursor(int index) {
    // While there is a mark, even a move to the same place is passed on to the document.
    if (index == cursorIndex_ && !owner_->hasMark()) return false;
    owner_->placeCursor(owner_->cursorLineIndex(), index);
    return true;
}

bool TextLine::cursorLeft(int count) {
    if (isCursorAtStart()) return false;
    moveCursor(cursorIndex_ - count);
    return true;
}

void TextLine::cursorToFirstNonBlank() {
    if (indentLength() < length()) moveCursor(indentLength());
}

bool TextLine::typeString(std::string_view typed) {
    typed = typed.substr(0, typed.find('\0'));
    if (typed.empty()) return true;
    const int number = owner_->cursorLineIndex();
    const int index = std::min(cursorIndex_, length());
    // With 5 characters, the cursor at 8 and blanks for padding, typing "ab" inserts 5 characters
    // at index 5 and leaves the cursor at 10.
    const std::string inserted = paddingTo(cursorIndex_).append(typed);
    const int count = static_cast<int>(inserted.size());
    if (!owner_->replaceChars(number, index, owner_->isInsertMode() ? 0 : count, inserted)) {
        return false;
    }
    owner_->placeCursor(number, index + count);
    return true;
}

bool TextLine::typeChar(char character, int count) {
    // One more than a line can hold is enough to have the edit refused, without building a huge
    // string first.
    return typeString(std::string(std::clamp(count, 0, maxLength + 1), character));
}

bool TextLine::deleteChars(int count) {
    while (count > 0) {
        if (isCursorWithin()) {
            const int within = std::min(count, length() - cursorIndex_);
            deleteAtCursor(within);
            count -= within;
        } else if (owner_->joinNextLine()) {
            // With the cursor before the "b" of "ab", a count of 3 takes the "b", the line's end
            // and one character of the line joined on.
            --count;
        } else {
            return false;
        }
    }
    return true;
}

void TextLine::backspace(int count) {
    if (count <= 0) return;
    // Past the text there is nothing to delete, so the cursor goes back one place, whatever the
    // count.
    if (isCursorOutside()) {
        cursorLeft();
        return;
    }
    count = std::min(count, cursorIndex_);
    // The move comes first because deleteAtCursor removes what follows the cursor.
    if (cursorLeft(count)) deleteAtCursor(count);
}

void TextLine::deleteToStart() {
    // Taken before the move, which changes `cursorIndex_`.
    const int count = cursorIndex_;
    if (cursorLeft(count)) deleteAtCursor(count);
}

void TextLine::deleteToEnd() {
    deleteAtCursor(length());
}

void TextLine::deleteColumns(int fromColumn, int toColumn) {
    const int from = indexOfColumn(fromColumn);
    const int to = indexOfColumn(toColumn);
    if (from > length()) return;
    moveCursor(from);
    deleteAtCursor(to - from);
}

void TextLine::changeCase(CaseChange change, int column, int count) {
    const int index = std::min(indexOfColumn(column), length());
    const std::string changed = withCase(text().substr(index, std::max(count, 0)), change);
    owner_->replaceChars(owner_->cursorLineIndex(), index, count, changed);
    owner_->markFollowsCursor();
}

std::string TextLine::paddingTo(int index) const {
    if (index <= length()) return {};
    const Options& options = owner_->options_;
    const int column = columnOfIndex(index);
    // Counts the tab stops between the text's end and the target. With a tab size of 8, from
    // column 5 to 20 it is 2, and 4 blanks follow. The padding may thus have fewer characters than
    // the indices it spans, so typeString counts what it really inserts.
    const int tabs = column / options.tabSize - columnOfIndex(length()) / options.tabSize;
    if (!options.useTabs || tabs == 0) return std::string(index - length(), ' ');
    return std::string(tabs, '\t').append(column % options.tabSize, ' ');
}

/// Stops at the end of the text.
void TextLine::deleteAtCursor(int count) {
    owner_->replaceChars(owner_->cursorLineIndex(), cursorIndex_, count, {});
}

}  // namespace kelm
