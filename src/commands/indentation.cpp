#include "commands/indentation.h"

#include <algorithm>
#include <string>

namespace kelm {
namespace {

/// The SmartBraceMode in which braces stand level with the block that they hold.
constexpr int indentedBraces = 1;

const TextLine* nearestTextAbove(const Document& document) {
    for (int number = document.cursorLineIndex() - 1; number >= 0; --number) {
        const TextLine& line = document.lineAt(number);
        if (line.indentLength() < line.length()) return &line;
    }
    return nullptr;
}

void type(Document& document, std::string_view text) {
    document.cursorLineForEdit().typeString(text);
}

/// Types the closing brace, and leaves the cursor on a new line above it.
void closeBlock(Document& document, const Options& options) {
    type(document, "}");
    document.insertEmptyLineAbove();
    autoIndent(document, options);
}

/// Whether the brace at that index of the cursor line has its own partner: one beside it, right
/// below it, or below the start of its line's text. Any other belongs to an outer block.
bool isClosed(Document& document, int brace) {
    TextLine& line = document.cursorLine();
    const int cursor = line.cursorIndex();
    line.moveCursor(brace);
    const BraceMatch partner = document.findClosingBrace('}', '{');
    line.moveCursor(cursor);

    if (partner.result != BraceMatch::Result::Found) return false;
    const int column = document.lineAt(partner.line).columnOfIndex(partner.index);
    return partner.line == document.cursorLineIndex() || column == line.columnOfIndex(brace) ||
           column == line.columnOfIndex(line.indentLength());
}

void openPlainBlock(Document& document, const Options& options, int brace) {
    const bool closed = isClosed(document, brace);
    breakLine(document, options);
    if (!closed) closeBlock(document, options);
    type(document, "\t");
}

void openIndentedBlock(Document& document, const Options& options, int brace) {
    TextLine& line = document.cursorLine();
    const bool atEnd = line.isCursorAtEnd();
    if (brace == line.indentLength()) {
        line.moveCursor(brace);
        line.deleteChars(1);
        autoIndent(document, options);
        type(document, "\t{");
        breakLine(document, options);
        if (atEnd) closeBlock(document, options);
        return;
    }
    breakLine(document, options);
    type(document, "\t");
    if (!atEnd) return;
    closeBlock(document, options);
    type(document, "\t");
}

}  // namespace

void autoIndent(Document& document, const Options& options) {
    const TextLine* model = options.smartIndent ? nearestTextAbove(document) : nullptr;
    if (!model) return;
    const std::string indentation(model->text().substr(0, model->indentLength()));
    const int column = model->columnOfIndex(model->indentLength());

    TextLine& line = document.cursorLine();
    if (options.insertMode && line.length() > 0) {
        line.cursorToStart();
        line.deleteChars(line.indentLength());
        line.typeString(indentation);
    }
    line.moveCursorToColumn(column);
}

void breakLine(Document& document, const Options& options) {
    document.enter();
    autoIndent(document, options);
}

/// Never in overwrite mode, where no line is opened and the closing brace would destroy text.
bool smartBrace(Document& document, const Options& options) {
    const TextLine& line = document.cursorLine();
    const int brace = std::min(line.cursorIndex(), line.length()) - 1;
    if (!options.smartBrace || !options.insertMode || line.charAt(brace) != '{') return false;

    if (options.smartBraceMode == indentedBraces) {
        openIndentedBlock(document, options, brace);
    } else {
        openPlainBlock(document, options, brace);
    }
    return true;
}

}  // namespace kelm
