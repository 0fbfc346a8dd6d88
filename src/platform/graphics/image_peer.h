#pragma once

#include <QIcon>
#include <QImage>
#include <initializer_list>

#include "platform/graphics/image.h"

namespace kelm {

struct ImagePeer {
    QImage image;
};

/// The picture drawn at each of its sizes, smallest first, and the largest again at twice its size.
QIcon iconOf(std::initializer_list<Image> drawings);

}  // namespace kelm
