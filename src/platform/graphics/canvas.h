#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/image.h"

namespace kelm {

enum class SystemColor {
    ButtonFace,
    ButtonHighlight,
    ButtonShadow,
    ButtonText,
    WindowFrame,
    Window,
    WindowText,
    Highlight,
    HighlightText,
};

Color systemColor(SystemColor which);

/// The height of a window's caption.
int captionHeight();

enum class Alignment { Left, Centre };

/// The host's painter; see canvas_peer.h, which only this layer includes.
struct CanvasPeer;

/// What a window draws on while it paints.
class Canvas {
public:
    explicit Canvas(CanvasPeer& peer) : peer_(peer) {}

    /// Whether any of the area is being repainted, for skipping rows between two invalid ones.
    bool needsPaint(Rect area) const;

    void fillRect(Rect area, Color color);

    /// A line of one pixel just inside the rectangle.
    void frameRect(Rect area, Color color);

    /// Horizontal and vertical lines of one pixel through the points, without the very last pixel.
    void drawLines(std::initializer_list<Point> points, Color color);

    /// Document bytes, each in one cell of the font from `origin` on, over what is there. Control
    /// characters are visible.
    void drawCells(Point origin, std::string_view text, const Font& font, Color color);

    /// One line of display text, centred vertically and cut at the area's edges.
    void drawText(Rect area, std::string_view text, const Font& font, Color color,
                  Alignment alignment = Alignment::Left);

    void drawImage(Point origin, const Image& image);
    void drawImage(Point origin, const Image& image, Rect part);

private:
    CanvasPeer& peer_;
};

}  // namespace kelm
