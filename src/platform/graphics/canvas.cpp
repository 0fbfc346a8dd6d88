/*
 * Carries out the drawing calls of Canvas on the painter that a CanvasPeer lends, and reads the
 * system colours and the caption height from the application's palette and font. Frames and lines
 * end up as filled rectangles, so they cover whole pixels. Text takes one of two ways: drawCells
 * puts document bytes on a fixed grid with glyphs looked up beforehand, while drawText decodes
 * display text and leaves the layout to Qt. Both leave their pen set on the painter.
 */
#include "platform/graphics/canvas.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPalette>
#include <QVarLengthArray>
#include <algorithm>

#include "platform/graphics/canvas_peer.h"
#include "platform/graphics/font_peer.h"
#include "platform/graphics/image_peer.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

constexpr int captionPadding = 8;

QPalette::ColorRole roleOf(SystemColor which) {
    switch (which) {
        case SystemColor::ButtonFace: return QPalette::Button;
        case SystemColor::ButtonHighlight: return QPalette::Light;
        case SystemColor::ButtonShadow: return QPalette::Dark;
        case SystemColor::ButtonText: return QPalette::ButtonText;
        case SystemColor::WindowFrame: return QPalette::Shadow;
        case SystemColor::Window: return QPalette::Base;
        case SystemColor::WindowText: return QPalette::Text;
        case SystemColor::Highlight: return QPalette::Highlight;
        case SystemColor::HighlightText: return QPalette::HighlightedText;
    }
    return QPalette::NoRole;
}

/// From `from` up to `to`, but without that pixel.
Rect segment(Point from, Point to) {
    const auto stepBack = [](int start, int end) { return end - std::clamp(end - start, -1, 1); };
    const Point last{stepBack(from.x, to.x), stepBack(from.y, to.y)};
    return {std::min(from.x, last.x), std::min(from.y, last.y), std::max(from.x, last.x) + 1,
            std::max(from.y, last.y) + 1};
}

/// Runs through whole cells, which the lines that Qt adds to glyphs do not.
void drawDecorations(QPainter& painter, const QFont& font, QPoint baseline, int width) {
    if (!font.underline() && !font.strikeOut()) return;
    const QFontMetrics metrics(font);
    const QRect line(baseline, QSize(width, metrics.lineWidth()));
    const QColor color = painter.pen().color();
    if (font.underline()) painter.fillRect(line.translated(0, metrics.underlinePos()), color);
    // Qt counts this distance upwards from the baseline, but the underline's downwards.
    if (font.strikeOut()) painter.fillRect(line.translated(0, -metrics.strikeOutPos()), color);
}

}  // namespace

Color systemColor(SystemColor which) {
    return fromQt(QApplication::palette().color(QPalette::Active, roleOf(which)));
}

int captionHeight() {
    return QFontMetrics(QApplication::font()).height() + captionPadding;
}

bool Canvas::needsPaint(Rect area) const {
    return peer_.invalid.intersects(toQt(area));
}

void Canvas::fillRect(Rect area, Color color) {
    if (area.width() > 0 && area.height() > 0) peer_.painter.fillRect(toQt(area), toQt(color));
}

void Canvas::frameRect(Rect area, Color color) {
    // The edges lie outside the area, so with left 0 and right 4 the frame's columns are 0 and 3.
    // Returning to the origin closes the frame without painting that corner twice.
    const int right = area.right - 1;
    const int bottom = area.bottom - 1;
    drawLines(
        {area.origin(), {right, area.top}, {right, bottom}, {area.left, bottom}, area.origin()},
        color);
}

void Canvas::drawLines(std::initializer_list<Point> points, Color color) {
    const Point* from = nullptr;
    for (const Point& to : points) {
        // Two equal points would give a rectangle of one pixel, so they are passed over.
        if (from && *from != to) fillRect(segment(*from, to), color);
        from = &to;
    }
}

void Canvas::drawCells(Point origin, std::string_view text, const Font& font, Color color) {
    FontPeer& host = font.peer();
    const GlyphTable& table = host.glyphTable();
    QVarLengthArray<quint32> glyphs;
    QVarLengthArray<QPointF> positions;
    int x = 0;
    for (const unsigned char byte : text) {
        // A space needs no glyph but still takes its cell: with cells 7 wide, the third byte
        // starts at 14 whatever came before it.
        if (byte != ' ') {
            glyphs.append(table.glyphs[byte]);
            positions.append(QPointF(x, 0));
        }
        x += host.cellSize.width;
    }

    QPainter& painter = peer_.painter;
    const QPoint baseline(origin.x, origin.y + host.ascent);
    painter.setPen(toQt(color));
    // Comes after setPen, whose colour it reads, and before the early return, so that underlined
    // spaces keep their line.
    drawDecorations(painter, host.font, baseline, x);
    if (glyphs.empty()) return;
    QGlyphRun run;
    run.setRawFont(table.face);
    // The run only points to the two arrays, which therefore have to live until it is drawn.
    run.setRawData(glyphs.data(), positions.data(), static_cast<int>(glyphs.size()));
    painter.drawGlyphRun(baseline, run);
}

void Canvas::drawText(Rect area, std::string_view text, const Font& font, Color color,
                      Alignment alignment) {
    const int across = alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    peer_.painter.setFont(font.peer().font);
    peer_.painter.setPen(toQt(color));
    peer_.painter.drawText(toQt(area), across | Qt::AlignVCenter | Qt::TextSingleLine,
                           displayToQt(text));
}

void Canvas::drawImage(Point origin, const Image& image) {
    drawImage(origin, image, Rect::at({}, image.size()));
}

void Canvas::drawImage(Point origin, const Image& image, Rect part) {
    peer_.painter.drawImage(toQt(origin), image.peer().image, toQt(part));
}

}  // namespace kelm
