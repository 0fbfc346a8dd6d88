#include "text/text_line.h"

#include "foundation/ascii.h"
#include "text/document.h"

namespace kelm {
namespace {

enum class RunKind { Blanks, Delimiters, Word };

RunKind runKindOf(char character, const Document& document) {
    if (isBlank(character)) return RunKind::Blanks;
    return document.isDelimiter(character) ? RunKind::Delimiters : RunKind::Word;
}

}  // namespace

bool TextLine::isCursorOffWord() const {
    const char c = charAt(cursorIndex_);
    return !(isLetter(c) || isDigit(c) || c == '_' || c == '-');
}

std::optional<ColumnRange> TextLine::wordBounds() const {
    if (isCursorOutside()) return std::nullopt;
    if (const auto literal = literalBounds()) return literal;
    if (isCursorAtEnd() || !owner_->isWordCharacter(charAt(cursorIndex_))) return std::nullopt;
    return ColumnRange{columnOfIndex(runStart(cursorIndex_ + 1)),
                       columnOfIndex(runEnd(cursorIndex_))};
}

void TextLine::cursorToNextWord() {
    if (isCursorOutside()) return;
    const int index = runEnd(cursorIndex_);
    moveCursor(isBlank(charAt(index)) ? runEnd(index) : index);
}

void TextLine::cursorToPreviousWord() {
    if (isCursorOutside()) return cursorToEnd();
    if (isCursorAtStart()) return;
    const bool afterBlanks = isBlank(charAt(cursorIndex_ - 1));
    moveCursor(runStart(afterBlanks ? runStart(cursorIndex_) : cursorIndex_));
}

std::optional<ColumnRange> TextLine::literalBounds() const {
    const auto isQuote = [this](int index) {
        const char escape = owner_->escapeChar_;
        const bool escaped = charAt(index - 1) == escape && charAt(index - 2) != escape;
        return index < length() && charAt(index) == owner_->quoteChar_ && !escaped;
    };
    bool inside = false;
    int start = 0;
    for (int index = 0; index <= cursorIndex_; ++index) {
        if (!isQuote(index)) continue;
        inside = !inside;
        start = index + 1;
    }
    if (!inside || cursorIndex_ < start) return std::nullopt;
    int end = cursorIndex_;
    while (end < length() && !isQuote(end)) {
        ++end;
    }
    return ColumnRange{columnOfIndex(start), columnOfIndex(end)};
}

int TextLine::runEnd(int index) const {
    const RunKind kind = runKindOf(charAt(index), *owner_);
    while (index < length() && runKindOf(charAt(index), *owner_) == kind) {
        ++index;
    }
    return index;
}

int TextLine::runStart(int index) const {
    const RunKind kind = runKindOf(charAt(index - 1), *owner_);
    while (index > 0 && runKindOf(charAt(index - 1), *owner_) == kind) {
        --index;
    }
    return index;
}

}  // namespace kelm
