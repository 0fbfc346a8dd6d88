#include "text/document.h"

#include <algorithm>
#include <vector>

#include "foundation/message_buffer.h"
#include "foundation/private_clipboard.h"
#include "foundation/reporter.h"

namespace kelm {
namespace {

constexpr std::size_t clipboardLimit = 50'000;
constexpr std::string_view lineEnd = "\r\n";

/// A line end at the very end begins no further piece.
std::vector<std::string_view> piecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find(lineEnd)));
        text.remove_prefix(std::min(pieces.back().size() + lineEnd.size(), text.size()));
    }
    return pieces;
}

}  // namespace

bool Document::copyMark() {
    if (!hasMark()) return false;
    const auto [lines, lineEnds] = copiedLines();
    std::string text;
    for (int number = lines.first; number <= lines.last; ++number) {
        text += markedPiece(number);
        if (lineEnds) text += lineEnd;
        if (text.size() > clipboardLimit) {
            reporter_.showNotice(message(Text::MarkTooLarge, std::to_string(number - lines.first)));
            return false;
        }
    }
    clipboard_.putText(text, mark_.type);
    return true;
}

/// Past the last line there is no line, and the clipboard is left holding none, as it is by a line
/// mark there: so a cut there and a paste give back what there was.
void Document::copyCursorLine() {
    const bool pastLastLine = cursorLine_ == lineCount();
    clipboard_.putText(pastLastLine ? "" : std::string(cursorLine().text()).append(lineEnd),
                       MarkType::Line);
}

/// A NUL from another program becomes a blank, as it does in a file that is loaded.
bool Document::paste() {
    std::string text = clipboard_.text().value_or("");
    if (text.empty()) return true;
    std::ranges::replace(text, '\0', ' ');
    const MarkType type = clipboard_.markType();
    const bool endsInLineEnd = text.ends_with(lineEnd);
    const BulkOperation bulk(*this);
    return undoManager_.allOrNothing([&] {
        const std::vector<std::string_view> pieces = piecesOf(text);
        if (type == MarkType::Column) return pasteColumn(pieces);
        if (type == MarkType::Line) return pasteLines(pieces);
        if (options_.insertAfterCursor && cursorLine().isCursorAtStart()) {
            // A stream that ends at the start of a line holds none of that line.
            const bool endsAtLineStart =
                endsInLineEnd && pieces.size() > 1 && pieces.back().empty();
            return pasteLines(std::span(pieces).first(pieces.size() - (endsAtLineStart ? 1 : 0)));
        }
        return pasteStream(pieces, endsInLineEnd);
    });
}

bool Document::pasteOverMark() {
    if (!hasMark() || !clipboard_.hasText()) return false;
    const TextPoint start = markRange().start;
    const BulkOperation bulk(*this);
    return undoManager_.allOrNothing([&] {
        if (!deleteMark()) return false;
        gotoLineColumn(start.line, start.column);
        return paste();
    });
}

/// The position past the last line is no line, and adds no piece: so a cut pasted back gives what
/// there was. Only a stream that takes the last lines whole ends there in an empty piece, as it
/// would at the start of a further line, to carry the last line end. One line goes without its line
/// end, unless it is an empty line of a line mark, which would be no text.
Document::CopiedLines Document::copiedLines() const {
    const LineRange lines = markedTextLines();
    if (takesLastLinesWhole()) return {{lines.first, lineCount()}, true};
    if (mark_.type != MarkType::Line) return {lines, lines.first < lines.last};
    const bool emptyLine = lines.first <= lines.last && lineAt(lines.first).length() == 0;
    return {lines, markLines().first < markLines().last || emptyLine};
}

/// Filled with blanks to the width of the mark, unless that is a stream over several lines.
std::string Document::markedPiece(int number) const {
    const TextLine& line = lineAt(number);
    const Run run = markedRun(number);
    const bool ragged = mark_.isStream() && markLines().first < markLines().last;
    return line.copyPadded(run.index,
                           ragged ? std::min(run.count, line.length() - run.index) : run.count);
}

bool Document::pasteLines(std::span<const std::string_view> pieces) {
    const int column = cursorLine().displayColumn();
    if (!insertLines(pieces)) return false;
    cursorLine().moveCursorToColumn(column);
    return true;
}

bool Document::pasteColumn(std::span<const std::string_view> pieces) {
    const TextPoint start = cursorPoint();
    for (const std::string_view piece : pieces) {
        if (!cursorLine().typeString(piece)) return false;
        gotoLineColumn(cursorLine_ + 1, start.column);
    }
    if (!options_.briefCursor) gotoLineColumn(start.line, start.column);
    return true;
}

/// A stream of several lines is copied with a line end after its last piece, which is where the
/// rest of the broken line joins it again. Past the last line there is no rest: the first piece
/// becomes a line of its own, filled up to the cursor only when there is something to type, as on
/// a line of text.
bool Document::pasteStream(std::span<const std::string_view> pieces, bool endsInLineEnd) {
    const bool breaks = pieces.size() > 1 || endsInLineEnd;
    TextLine& line = cursorLine();
    if (breaks && cursorLine_ == lineCount()) {
        const std::string_view first = pieces.front();
        std::string text = first.empty() ? "" : line.paddingTo(line.cursorIndex());
        if (!insertLine(text.append(first))) return false;
        cursorDown();
    } else {
        if (!line.typeString(pieces.front())) return false;
        if (breaks) enter();
    }
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (endsInLineEnd && i + 1 == pieces.size()) return cursorLine().typeString(pieces[i]);
        if (!insertLine(pieces[i])) return false;
        cursorDown();
    }
    return true;
}

}  // namespace kelm
