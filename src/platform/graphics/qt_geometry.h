/*
 * Converts points, sizes, rectangles and colours between the program's own types and Qt's.
 */
#pragma once

#include <QColor>
#include <QRect>

#include "platform/graphics/geometry.h"

namespace kelm {

inline QPoint toQt(Point point) {
    return {point.x, point.y};
}

inline QSize toQt(Size size) {
    return {size.width, size.height};
}

inline QRect toQt(Rect rect) {
    return {toQt(rect.origin()), toQt(rect.size())};
}

inline QColor toQt(Color color) {
    return {color.red, color.green, color.blue};
}

inline Point fromQt(QPoint point) {
    return {point.x(), point.y()};
}

inline Size fromQt(QSize size) {
    return {size.width(), size.height()};
}

// Built from corner and size because QRect's right and bottom lie one short of the sum: at x 0
// with width 10, right() is 9.
inline Rect fromQt(const QRect& rect) {
    return Rect::at(fromQt(rect.topLeft()), fromQt(rect.size()));
}

// Qt's channels are ints from 0 to 255, so they fit a byte. Alpha is dropped.
inline Color fromQt(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

}  // namespace kelm
