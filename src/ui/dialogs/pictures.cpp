/*
 * Gives a picture control a size and a drawing routine that paints an image with an optional frame
 * and shadow. Both picture classes prepare their image and a shadow distance, then share that
 * routine.
 */
#include "ui/dialogs/pictures.h"

namespace kelm {
namespace {

/// The shadow falls that many pixels to the right and below.
void showImage(Picture& control, const Image& image, int shadowOffset, PictureOptions options) {
    const int border = options.frame ? 1 : 0;
    const int offset = options.shadow ? shadowOffset : 0;
    // An icon of 32 pixels at scale 2 is 64 wide, 66 with its frame, and 70 with its shadow 4
    // pixels away.
    const Size framed{image.size().width + 2 * border, image.size().height + 2 * border};

    // Everything is captured by value, the image included, because the routine runs after the
    // constructor's temporary image is gone.
    control.setDrawing({framed.width + offset, framed.height + offset}, [=](Canvas& canvas) {
        // The shadow goes first, so that the picture and its frame cover the part they overlap.
        if (options.shadow) {
            const Color shade = systemColor(SystemColor::ButtonShadow);
            canvas.drawImage({border + offset, border + offset}, image.silhouette(shade));
            if (options.frame) canvas.frameRect(Rect::at({offset, offset}, framed), shade);
        }
        canvas.drawImage({border, border}, image);
        if (options.frame) {
            canvas.frameRect(Rect::at({}, framed), systemColor(SystemColor::WindowFrame));
        }
    });
}

}  // namespace

IconPicture::IconPicture(Dialog& dialog, ControlId id, Xpm icon, Color keyColor, int scale,
                         PictureOptions options)
    : Picture(dialog, id) {
    showImage(*this, Image(icon, keyColor).scaled(scale), 2 * scale, options);
}

BitmapPicture::BitmapPicture(Dialog& dialog, ControlId id, Xpm bitmap, Color keyColor,
                             PictureOptions options)
    : Picture(dialog, id) {
    constexpr int shadowOffset = 4;
    showImage(*this, Image(bitmap, keyColor), shadowOffset, options);
}

}  // namespace kelm
