#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/dyn_string.h"
#include "text/mark.h"

namespace kelm {

class Document;

enum class CaseChange { Lower, Upper, Toggle };

std::string withCase(std::string_view text, CaseChange change);

/// One line of a document, with the place where the cursor stands, or last stood, in it.
///
/// Queries work on any line. Moves and edits are undoable and belong to the cursor line, the only
/// one that a document hands out for changing. An edit that would make the line longer than
/// `maxLength` changes nothing, tells the user so and gives false.
class TextLine {
public:
    static constexpr int maxLength = 1024;

    TextLine(std::string_view text, Document& owner) : text_(text), owner_(&owner) {}

    std::string_view text() const { return text_.view(); }
    int length() const { return text_.length(); }

    /// NUL outside the text.
    char charAt(int index) const { return index < 0 ? '\0' : text_.charAt(index); }

    /// How many blanks and tabs the line starts with.
    int indentLength() const;

    /// Characters from an index on, with blanks where the text ends first.
    std::string copyPadded(int index, int count) const;

    /// A column inside a tab gives the character after it. Both conversions go on past the text.
    int indexOfColumn(int column) const;
    int columnOfIndex(int index) const;

    int cursorIndex() const { return cursorIndex_; }
    int displayColumn() const { return columnOfIndex(cursorIndex_); }
    bool isCursorAtStart() const { return cursorIndex_ == 0; }
    bool isCursorWithin() const { return cursorIndex_ < length(); }
    bool isCursorAtEnd() const { return cursorIndex_ == length(); }
    bool isCursorOutside() const { return cursorIndex_ > length(); }

    /// Whether the cursor is on something other than a letter, a digit, '_' or '-'.
    bool isCursorOffWord() const;

    /// The inside of the string literal, or else the word, at the cursor.
    std::optional<ColumnRange> wordBounds() const;

    /// How deep in block comments the line starts; 0 outside them.
    int startDepth() const { return startDepth_; }

    /// The index just past the first token that closes a block comment.
    std::optional<int> commentCloseIndex() const;

    /// False when there was nothing to do. The cursor may stand past the text.
    bool moveCursor(int index);
    bool moveCursorToColumn(int column) { return moveCursor(indexOfColumn(column)); }
    bool cursorLeft(int count = 1);
    void cursorRight(int count = 1) { moveCursor(cursorIndex_ + count); }
    void cursorToStart() { moveCursor(0); }
    void cursorToEnd() { moveCursor(length()); }
    void cursorToFirstNonBlank();
    void cursorToNextWord();
    void cursorToPreviousWord();

    /// Inserts or overwrites, as the options say, having filled the line up to the cursor.
    bool typeString(std::string_view typed);
    bool typeChar(char character, int count = 1);

    /// The end of the text counts as one character, and deleting it joins the next line. False
    /// when that cannot be done, which ends the deleting.
    bool deleteChars(int count);
    void backspace(int count = 1);
    void deleteToStart();
    void deleteToEnd();
    void deleteColumns(int fromColumn, int toColumn);

    /// Converts `count` characters from a display column on. The cursor stays.
    void changeCase(CaseChange change, int column, int count);

private:
    friend class Document;

    /// The blanks, or tabs and blanks, that reach from the end of the text to an index past it.
    std::string paddingTo(int index) const;
    std::optional<ColumnRange> literalBounds() const;

    /// The far end of the run of blanks, delimiters or word characters after, or before, an index.
    int runEnd(int index) const;
    int runStart(int index) const;

    void deleteAtCursor(int count);

    DynString text_;
    Document* owner_;
    int cursorIndex_ = 0;
    int startDepth_ = 0;
};

}  // namespace kelm
