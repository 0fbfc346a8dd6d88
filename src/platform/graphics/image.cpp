/*
 * Loads XPM pictures and derives enlarged, single-colour and icon forms from them. Each new
 * picture passes through peerOf, which gives it one pixel format and a shared, constant peer, so
 * the source of a derived image stays unchanged.
 */
#include "platform/graphics/image.h"

#include <QPainter>
#include <iterator>

#include "platform/graphics/image_peer.h"
#include "platform/graphics/qt_geometry.h"

namespace kelm {
namespace {

std::shared_ptr<const ImagePeer> peerOf(const QImage& image) {
    return std::make_shared<ImagePeer>(
        ImagePeer{image.convertToFormat(QImage::Format_ARGB32_Premultiplied)});
}

QImage load(Xpm picture, std::optional<Color> keyColor) {
    QImage image(picture);
    for (int index = 0; index < image.colorCount(); ++index) {
        // Works on the colour table, so one change clears all pixels of that colour. Without a key
        // colour nothing matches.
        if (keyColor == fromQt(QColor(image.color(index)))) {
            image.setColor(index, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

}  // namespace

Image::Image(Xpm picture, std::optional<Color> keyColor) : Image(peerOf(load(picture, keyColor))) {}

Image::Image(std::shared_ptr<const ImagePeer> peer) : peer_(std::move(peer)) {}

Size Image::size() const {
    return fromQt(peer_->image.size());
}

Image Image::scaled(int factor) const {
    return Image(peerOf(peer_->image.scaled(peer_->image.size() * factor)));
}

Image Image::silhouette(Color color) const {
    QImage shape = peer_->image;
    QPainter painter(&shape);
    // Takes the new colour but keeps the alpha of the shape.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), toQt(color));
    painter.end();
    return Image(peerOf(shape));
}

QIcon iconOf(std::initializer_list<Image> drawings) {
    QIcon icon;
    for (const Image& drawing : drawings)
        icon.addPixmap(QPixmap::fromImage(drawing.peer().image));
    // The last drawing is added at double size too, so the list must not be empty.
    icon.addPixmap(QPixmap::fromImage(std::rbegin(drawings)->scaled(2).peer().image));
    return icon;
}

}  // namespace kelm
