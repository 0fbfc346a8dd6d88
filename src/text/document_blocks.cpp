#include "text/document.h"

#include <algorithm>

namespace kelm {

bool Document::deleteMark() {
    if (!hasMark()) return true;
    const BulkOperation bulk(*this);
    return undoManager_.allOrNothing([this] { return deleteMarkedText(); });
}

bool Document::deleteMarkedText() {
    const auto [start, end] = markRange();
    if (mark_.type == MarkType::Line || takesLastLinesWhole()) {
        // A line mark leaves the cursor in its column, a stream where it began.
        const LineRange lines = markedTextLines();
        const int column = mark_.isStream() ? start.column : cursorLine().displayColumn();
        for (int number = lines.last; number >= lines.first; --number) {
            removeLine(number);
        }
        gotoLineColumn(lines.first, column);
        return true;
    }

    if (mark_.isStream() && start.line < end.line) return deleteStream();
    gotoLineColumn(start.line, start.column);
    forEachMarkedRun(
        [this](int number, Run run) { replaceChars(number, run.index, run.count, {}); });
    return true;
}

void Document::changeMarkCase(CaseChange change) {
    if (!hasMark()) return;
    {
        const BulkOperation bulk(*this);
        undoManager_.allOrNothing([&] {
            forEachMarkedRun([&](int number, Run run) {
                const std::string_view text = lineAt(number).text().substr(run.index, run.count);
                replaceChars(number, run.index, run.count, withCase(text, change));
            });
            return true;
        });
    }
    markFollowsCursor();
}

bool Document::shiftMark(int count, bool useTab) {
    if (!hasMark() || count == 0) return true;
    const BulkOperation bulk(*this);
    const TextPoint cursor = cursorPoint();
    const auto [start, end] = markRange();
    const bool wholeLines =
        mark_.type == MarkType::Line || (mark_.isStream() && start.line < end.line);

    // A column moves to the nearest tab stop on that side of its left edge.
    const int edge = wholeLines ? 0 : start.column;
    const int stop = count > 0 ? nextTabStop(edge) : previousTabStop(edge + options_.tabSize - 1);
    int distance = wholeLines ? count : stop - edge;
    if (count > 0) {
        const std::string indentation = useTab ? "\t" : std::string(distance, ' ');
        if (!undoManager_.allOrNothing([&] { return indentAt(edge, indentation); })) return false;
    } else if (distance == 0 ||
               !undoManager_.allOrNothing([&] { return outdentAt(stop, -distance); })) {
        distance = 0;
    }

    if (!wholeLines) {
        Mark moved = mark_;
        moved.anchorPoint.column += distance;
        moved.endPoint.column += distance;
        changeMark(moved);
    }
    gotoLineColumn(cursor.line, mark_.marking ? cursor.column + distance : cursor.column);
    return true;
}

std::optional<std::string> Document::copyWordOrMarkText(int maxLength) const {
    const LineRange lines = hasMark() ? markLines() : LineRange{cursorLine_, cursorLine_};
    if (mark_.type == MarkType::Line || lines.first != lines.last) return std::nullopt;
    const TextLine& line = lineAt(lines.first);
    const auto columns = hasMark() ? mark_.columnsOn(lines.first) : line.wordBounds();
    if (!columns) return std::nullopt;
    const int from = line.indexOfColumn(columns->start);
    const int to = std::min(line.indexOfColumn(columns->end), line.length());
    if (from >= to) return std::nullopt;
    return line.copyPadded(from, std::min(to - from, maxLength));
}

Document::Run Document::markedRun(int number) const {
    const TextLine& line = lineAt(number);
    const ColumnRange columns = mark_.columnsOn(number);
    const int from = line.indexOfColumn(columns.start);
    const int to =
        columns.end == ColumnRange::endless ? line.length() : line.indexOfColumn(columns.end);
    return {from, std::max(to - from, 0)};
}

/// Passes over the lines whose text ends before the mark.
void Document::forEachMarkedRun(const std::function<void(int number, Run run)>& operation) {
    const BulkOperation bulk(*this);
    const LineRange lines = markedTextLines();
    for (int number = lines.first; number <= lines.last; ++number) {
        const Run run = markedRun(number);
        if (run.index < lineAt(number).length()) operation(number, run);
    }
}

/// Those that the document really has: perhaps none.
LineRange Document::markedTextLines() const {
    return {markLines().first, std::min(markLines().last, lineCount() - 1)};
}

/// Past the last line there is no text, but a stream that reaches there from the start of a line
/// takes the line end of the last line too: all its lines go whole, as they do in a file.
bool Document::takesLastLinesWhole() const {
    const auto [start, end] = markRange();
    return mark_.isStream() && start.column == 0 && start.line < lineCount() &&
           end.line >= lineCount();
}

/// For a stream over several lines. False when what is left of its ends is too long for one line.
bool Document::deleteStream() {
    const auto [start, end] = markRange();
    gotoLineColumn(start.line, start.column);
    const Run head = markedRun(start.line);
    const Run tail = markedRun(end.line);
    const bool tailIsLeft = end.line < lineCount() && tail.count <= lineAt(end.line).length();
    const int lastRemoved = tailIsLeft ? end.line - 1 : markedTextLines().last;

    if (tailIsLeft) replaceChars(end.line, 0, tail.count, {});
    for (int number = lastRemoved; number > start.line; --number) {
        removeLine(number);
    }
    replaceChars(start.line, head.index, head.count, {});
    return !tailIsLeft || joinNextLine();
}

/// Inserts on every marked line, whatever the typing mode. False at a line that has no room.
bool Document::indentAt(int column, std::string_view indentation) {
    const LineRange lines = markedTextLines();
    for (int number = lines.first; number <= lines.last; ++number) {
        const TextLine& line = lineAt(number);
        const int index = line.indexOfColumn(column);
        if (!replaceChars(number, index, 0, line.paddingTo(index).append(indentation))) {
            return false;
        }
    }
    return true;
}

/// Takes up to `distance` blanks, or else a tab, from every marked line. False when none had any.
bool Document::outdentAt(int column, int distance) {
    const auto changeCount = changeCount_;
    const LineRange lines = markedTextLines();
    for (int number = lines.first; number <= lines.last; ++number) {
        const TextLine& line = lineAt(number);
        const int index = line.indexOfColumn(column);
        int blanks = 0;
        while (blanks < distance && line.charAt(index + blanks) == ' ') {
            ++blanks;
        }
        replaceChars(number, index, line.charAt(index) == '\t' ? 1 : blanks, {});
    }
    return changeCount_ != changeCount;
}

}  // namespace kelm
