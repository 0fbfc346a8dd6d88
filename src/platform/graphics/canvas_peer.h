#pragma once

#include <QPainter>
#include <QRegion>

#include "platform/graphics/canvas.h"

namespace kelm {

/// Lends a painter to a Canvas: `CanvasPeer peer{painter, event.region()}; Canvas canvas(peer);`
struct CanvasPeer {
    QPainter& painter;
    QRegion invalid;
};

}  // namespace kelm
