/*
 * Puts the two ends of a mark, set in either order, into reading order, and derives from that the
 * columns it covers on one line.
 */
#include "text/mark.h"

#include <tuple>

namespace kelm {

MarkRange Mark::range() const {
    if (isStream()) {
        const bool reversed = std::tie(endPoint.line, endPoint.column) <
                              std::tie(anchorPoint.line, anchorPoint.column);
        return reversed ? MarkRange{endPoint, anchorPoint} : MarkRange{anchorPoint, endPoint};
    }
    const auto [left, right] = std::minmax(anchorPoint.column, endPoint.column);
    return {{left, lines().first}, {right, lines().last}};
}

ColumnRange Mark::columnsOn(int line) const {
    if (!exists() || !lines().contains(line)) return {};
    if (type == MarkType::Line) return {0, ColumnRange::endless};
    const auto [start, end] = range();
    if (!isStream()) return {start.column, end.column};
    return {line == start.line ? start.column : 0,
            line == end.line ? end.column : ColumnRange::endless};
}

}  // namespace kelm
