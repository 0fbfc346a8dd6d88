#pragma once

#include <QFont>
#include <QRawFont>
#include <array>
#include <optional>

#include "platform/graphics/font.h"

namespace kelm {

/// The host's font for a description, and the way back.
QFont toQt(const FontDescription& description);
FontDescription fromQt(const QFont& font);

/// The glyph that stands for each document byte.
struct GlyphTable {
    QRawFont face;
    std::array<quint32, 256> glyphs{};
};

struct FontPeer {
    explicit FontPeer(const FontDescription& description);

    const GlyphTable& glyphTable();

    QFont font;
    Size cellSize;
    int ascent = 0;

private:
    std::optional<GlyphTable> glyphTable_;
};

}  // namespace kelm
