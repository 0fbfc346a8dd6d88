#pragma once

#include <QIcon>
#include <QImage>

#include "platform/graphics/image.h"

namespace kelm {

struct ImagePeer {
    QImage image;
};

QIcon iconOf(const Image& image);

}  // namespace kelm
