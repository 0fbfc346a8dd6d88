#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/geometry.h"

namespace kelm {

/// A picture as the lines of an XPM file.
using Xpm = const char* const*;

struct ImagePeer;

/// A picture ready to draw. Copies are cheap.
class Image {
public:
    /// Pixels of the key colour let the background show through.
    explicit Image(Xpm picture, std::optional<Color> keyColor = std::nullopt);

    Size size() const;

    /// Each pixel becomes a square of that side.
    Image scaled(int factor) const;

    /// The same shape in one colour.
    Image silhouette(Color color) const;

    const ImagePeer& peer() const { return *peer_; }

private:
    explicit Image(std::shared_ptr<const ImagePeer> peer);

    std::shared_ptr<const ImagePeer> peer_;
};

}  // namespace kelm
