#pragma once

#include <algorithm>
#include <limits>

#include "foundation/mark_type.h"

namespace kelm {

/// A cell of a document as it is shown: the column counts tabs expanded.
struct TextPoint {
    int column = 0;
    int line = 0;

    bool operator==(const TextPoint&) const = default;
};

/// Both lines are included.
struct LineRange {
    static constexpr int endless = std::numeric_limits<int>::max();

    int first = 0;
    int last = 0;

    static LineRange between(int one, int other) {
        return {std::min(one, other), std::max(one, other)};
    }
    LineRange joinedWith(LineRange other) const {
        return {std::min(first, other.first), std::max(last, other.last)};
    }
    bool contains(int line) const { return first <= line && line <= last; }
    bool operator==(const LineRange&) const = default;
};

/// Display columns; the end is not included.
struct ColumnRange {
    static constexpr int endless = std::numeric_limits<int>::max();

    int start = 0;
    int end = 0;

    bool operator==(const ColumnRange&) const = default;
};

/// A mark in reading order. The end's column is not included.
struct MarkRange {
    TextPoint start;
    TextPoint end;

    bool operator==(const MarkRange&) const = default;
};

/// The block that the user has chosen. It does not move with the text, so it may lie past the end
/// of its lines or of the document.
struct Mark {
    TextPoint anchorPoint;
    TextPoint endPoint;
    MarkType type = MarkType::None;
    bool marking = false;  ///< The end follows the cursor.

    bool exists() const { return anchorPoint != endPoint || type == MarkType::Line; }
    bool isStream() const { return type == MarkType::Stream || type == MarkType::Cua; }
    LineRange lines() const { return LineRange::between(anchorPoint.line, endPoint.line); }
    MarkRange range() const;

    /// What is marked of a line: an empty range when nothing, an endless one when the mark runs
    /// on through the line's end.
    ColumnRange columnsOn(int line) const;

    bool operator==(const Mark&) const = default;
};

}  // namespace kelm
