/*
 * Paints a one-line label whose size hint comes from a character count instead of its text, and a
 * widget whose picture is drawn by a callback.
 */
#include "platform/controls/widgets/static_widgets.h"

#include <QPaintEvent>

#include "platform/controls/widgets/edit_widget.h"
#include "platform/graphics/canvas_peer.h"

namespace kelm {

OutputWidget::OutputWidget(int characters, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent), characters_(characters) {
    setTextFormat(Qt::PlainText);
    setAlignment(alignment | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize OutputWidget::sizeHint() const {
    return {fieldWidth(*this, characters_), fontMetrics().height() + 2};
}

void OutputWidget::paintEvent(QPaintEvent*) {
    // A text that is too wide loses its middle, keeping both ends readable.
    QPainter(this).drawText(rect(), static_cast<int>(alignment()) | Qt::TextSingleLine,
                            fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The event's region lets the callback skip areas through Canvas::needsPaint.
    CanvasPeer peer{painter, event->region()};
    Canvas canvas(peer);
    if (draw) draw(canvas);
}

}  // namespace kelm
