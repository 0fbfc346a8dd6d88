/*
 * Plain values for positions, sizes, rectangles and colours, compared member by member.
 */
#pragma once

#include <cstdint>

namespace kelm {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // A size of 30 by 5 at (10, 20) gives right 40 and bottom 25, so width() is 30 again with no
    // correction by one.
    static constexpr Rect at(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point origin() const { return {left, top}; }
    constexpr Size size() const { return {width(), height()}; }
    // Rectangles that share an edge never both contain a point, and an empty one contains none.
    constexpr bool contains(Point point) const {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

}  // namespace kelm
