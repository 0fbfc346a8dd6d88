/*
 * Turns font descriptions into Qt fonts and back, and measures them for the cell grid. A Font
 * holds just its description until peer() is first needed; the FontPeer made then is shared with
 * the copies taken afterwards. The peer works out its ascent and cell size at once, but its glyph
 * table only when glyphTable() is first called, since that means looking up 256 bytes.
 */
#include "platform/graphics/font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/graphics/font_peer.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

constexpr double pixelsPerPoint = 96.0 / 72;
constexpr int defaultPixels = 13;
constexpr int largestPixels = 500;
constexpr int lightestWeight = 1;
constexpr int heaviestWeight = 1000;

int pixelsOf(double points) {
    // At 96 pixels to 72 points, 10 points are 13.3 pixels, rounded to 13.
    return qRound(points * pixelsPerPoint);
}

void chooseFamily(QFont& font, const FontDescription& description) {
    const QString face = displayToQt(description.face);
    const auto is = [&face](const char* name) {
        return face.compare(name, Qt::CaseInsensitive) == 0;
    };
    const bool fixed = is("Courier") || (description.pitchAndFamily & FontDescription::fixedPitch);
    const char* standardFace = fixed ? "Liberation Mono" : "Liberation Sans";
    // Another face keeps its name even when a fixed pitch is asked for; the style hint then guides
    // Qt if the face is not there.
    font.setFamily(is("Courier") || is("Helv") || face.isEmpty() ? standardFace : face);
    font.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
}

void chooseSize(QFont& font, int height) {
    // Clamping comes first because the lowest int has no positive counterpart for abs.
    const int pixels = std::abs(std::clamp(height, -largestPixels, largestPixels));
    font.setPixelSize(pixels == 0 ? defaultPixels : pixels);
    if (height > 0) {
        // A positive height is that of the whole cell, so the size is scaled down by what the font
        // measures: if 16 pixels give a height of 19, 16 * 16 / 19 sets 13.
        font.setPixelSize(std::max(1, pixels * pixels / std::max(1, QFontMetrics(font).height())));
    }
}

/// A character that has no picture of its own is shown as a box, or the nearest that the face has.
quint32 glyphOf(const QRawFont& face, QChar character) {
    const QChar shown = character == QChar::SoftHyphen ? u'-' : character;
    for (const QChar candidate : {shown, QChar(u'□'), QChar(u'¤'), QChar(u'?')}) {
        // The isPrint test turns control characters away even if the face has a glyph for them.
        if (candidate.isPrint() && face.supportsCharacter(candidate)) {
            return face.glyphIndexesForString(candidate).value(0);
        }
    }
    return 0;
}

}  // namespace

FontDescription FontDescription::ofPoints(std::string_view face, int points) {
    // Negative, because points measure the characters and not the cell.
    return {.face = std::string(face), .height = -pixelsOf(points)};
}

QFont toQt(const FontDescription& description) {
    QFont font;
    chooseFamily(font, description);
    // A weight of 0 means no preference and becomes 400.
    const int weight = description.weight == 0 ? FontDescription::normalWeight : description.weight;
    font.setWeight(QFont::Weight(std::clamp(weight, lightestWeight, heaviestWeight)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikeOut);
    chooseSize(font, description.height);
    return font;
}

FontDescription fromQt(const QFont& font) {
    // Qt gives a pixel size of -1 for a font that was set in points, which is then converted.
    return {.face = font.family().toStdString(),
            .height = -(font.pixelSize() > 0 ? font.pixelSize() : pixelsOf(font.pointSizeF())),
            .weight = font.weight(),
            .italic = font.italic(),
            .underline = font.underline(),
            .strikeOut = font.strikeOut(),
            .pitchAndFamily = QFontInfo(font).fixedPitch() ? FontDescription::fixedPitch : 0};
}

FontPeer::FontPeer(const FontDescription& description) : font(toQt(description)) {
    const QFontMetricsF metrics(font);
    ascent = static_cast<int>(std::ceil(metrics.ascent()));
    const double below = metrics.descent() + std::max(0.0, metrics.leading());
    // Rounding up keeps the line from being cut: an ascent of 11.2 becomes 12 and 3.3 below it
    // becomes 4, so the cell is 16 high.
    cellSize = {std::max(1, qRound(metrics.horizontalAdvance(u'x'))),
                std::max(1, ascent + static_cast<int>(std::ceil(below)))};
}

const GlyphTable& FontPeer::glyphTable() {
    if (glyphTable_) return *glyphTable_;
    GlyphTable& table = glyphTable_.emplace(GlyphTable{QRawFont::fromFont(font)});
    for (std::size_t code = 0; code < table.glyphs.size(); ++code) {
        const char byte = static_cast<char>(code);
        // Relies on documentToQt giving at least one character for any byte, as front() needs one.
        table.glyphs[code] = glyphOf(table.face, documentToQt({&byte, 1}).front());
    }
    return table;
}

Font::Font(FontDescription description) : description_(std::move(description)) {}

Size Font::cellSize() const {
    return peer().cellSize;
}

int Font::widthOf(std::string_view text) const {
    return QFontMetrics(peer().font).horizontalAdvance(displayToQt(text));
}

FontPeer& Font::peer() const {
    if (!peer_) peer_ = std::make_shared<FontPeer>(description_);
    return *peer_;
}

}  // namespace kelm
