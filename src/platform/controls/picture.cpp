/*
 * Gives the control's PictureWidget a new drawing callback and fixed size.
 */
#include "platform/controls/picture.h"

#include "platform/controls/widgets/control_peer.h"
#include "platform/controls/widgets/static_widgets.h"
#include "platform/graphics/qt_geometry.h"

namespace kelm {

void Picture::setDrawing(Size size, std::function<void(Canvas&)> draw) {
    auto& widget = widgetAs<PictureWidget>(*this);
    widget.draw = std::move(draw);
    widget.setFixedSize(toQt(size));
    // Setting the size it already has would not repaint the widget.
    widget.update();
}

}  // namespace kelm
