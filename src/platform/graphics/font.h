#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/geometry.h"

namespace kelm {

/// A wish for a font. "Courier" and "Helv" stand for the host's fixed and sans-serif faces.
struct FontDescription {
    static constexpr int normalWeight = 400;
    static constexpr int fixedPitch = 1;

    std::string face;
    int height = 0;  ///< Pixels: of the cell, or of the characters when negative; 0 is the default.
    int width = 0;
    int weight = normalWeight;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int pitchAndFamily = 0;

    static FontDescription ofPoints(std::string_view face, int points);

    bool operator==(const FontDescription&) const = default;
};

struct FontPeer;

/// A font to draw with. Copies are cheap, and the host is not asked until it is measured or drawn.
class Font {
public:
    explicit Font(FontDescription description = {});

    const FontDescription& description() const { return description_; }

    /// One average character by one line, leading included. Never empty.
    Size cellSize() const;

    /// The width of display text, as `Canvas::drawText` would draw it.
    int widthOf(std::string_view text) const;

    FontPeer& peer() const;

private:
    FontDescription description_;
    mutable std::shared_ptr<FontPeer> peer_;
};

}  // namespace kelm
