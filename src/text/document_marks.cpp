/*
 * Replaces the mark as a whole value: the methods that begin, extend or end one build a new Mark
 * and pass it to changeMark, which ignores an equal one and opens an undo step before setMark
 * stores it. setMark compares old and new to keep the flagged lines few.
 */
#include "text/document.h"

#include <algorithm>

namespace kelm {
namespace {

TextPoint withinDocument(TextPoint point, int lineCount) {
    return {std::max(point.column, 0), std::clamp(point.line, 0, lineCount)};
}

/// Whether the two look alike on all lines but those between their ends.
bool differOnlyAtEnd(const Mark& one, const Mark& other) {
    // A new end column moves the edge on each line of a rectangular mark, so there it must match
    // too.
    const bool rectangular = one.type != MarkType::Line && !one.isStream();
    return one.type == other.type && one.anchorPoint == other.anchorPoint &&
           (!rectangular || one.endPoint.column == other.endPoint.column);
}

}  // namespace

void Document::setMarkType(MarkType type) {
    changeMark({mark_.anchorPoint, mark_.endPoint, type, mark_.marking});
}

void Document::beginMarkAt(TextPoint point) {
    point = withinDocument(point, lineCount());
    changeMark({point, point, mark_.type, true});
}

void Document::extendMarkToCursor() {
    changeMark({mark_.anchorPoint, cursorPoint(), mark_.type, mark_.marking});
}

bool Document::endMarkAt(TextPoint point) {
    // With no mark begun there is no anchor that the point could be the end of.
    if (mark_.type == MarkType::None && !mark_.marking && !hasMark()) return false;
    const Mark ended{mark_.anchorPoint, withinDocument(point, lineCount()), mark_.type, false};
    changeMark(ended.exists() ? ended : Mark{});
    return hasMark();
}

bool Document::markColumnBlock(TextPoint from, TextPoint to) {
    clearMark();
    // The type is set before the mark begins, since beginMarkAt takes over mark_.type.
    setMarkType(MarkType::Column);
    beginMarkAt(from);
    return endMarkAt(to);
}

void Document::markFollowsCursor() {
    if (bulkDepth_ > 0) return;
    if (mark_.marking) {
        extendMarkToCursor();
    } else if (hasCuaMark() || (options_.keyDeleteMark && hasMark())) {
        clearMark();
    }
}

void Document::changeMark(const Mark& mark) {
    if (mark == mark_) return;
    undoManager_.openStep();
    setMark(mark);
}

void Document::setMark(const Mark& mark) {
    if (!differOnlyAtEnd(mark_, mark)) {
        if (mark_.exists()) flagLines(mark_.lines());
        if (mark.exists()) flagLines(mark.lines());
    } else if (mark.endPoint != mark_.endPoint) {
        flagLines(LineRange::between(mark_.endPoint.line, mark.endPoint.line));
    }
    mark_ = mark;
}

}  // namespace kelm
