#pragma once

#include "platform/graphics/canvas.h"

namespace kelm {

/// Pictures of one size, side by side in one image.
class ImageStrip {
public:
    ImageStrip(Xpm strip, Size imageSize, Color keyColor);

    /// An index beyond the last picture stands for the first.
    int imageOffset(int index) const;

    void draw(Canvas& canvas, Point origin, int index) const;

private:
    Image image_;
    Size imageSize_;
};

}  // namespace kelm
