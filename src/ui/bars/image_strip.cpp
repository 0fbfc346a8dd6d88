#include "ui/bars/image_strip.h"

namespace kelm {

ImageStrip::ImageStrip(Xpm strip, Size imageSize, Color keyColor)
    : image_(strip, keyColor), imageSize_(imageSize) {}

int ImageStrip::imageOffset(int index) const {
    return index < image_.size().width / imageSize_.width ? index * imageSize_.width : 0;
}

void ImageStrip::draw(Canvas& canvas, Point origin, int index) const {
    canvas.drawImage(origin, image_, Rect::at({imageOffset(index), 0}, imageSize_));
}

}  // namespace kelm
