/*
 * Every change of the caret's visibility goes through setLit, which asks for a repaint only when
 * the state flips; paint then inverts the pixels under it.
 */
#include "platform/window/caret.h"

#include <QApplication>

namespace kelm {

void Caret::setRect(const QRect& rect) {
    if (rect == rect_) return;
    // Goes dark while rect_ still names the old place, or the old mark would never be repainted.
    setLit(false);
    rect_ = rect;
    restartBlinking();
}

void Caret::setWanted(bool wanted) {
    wanted_ = wanted;
    restartBlinking();
}

void Caret::setFocused(bool focused) {
    focused_ = focused;
    restartBlinking();
}

void Caret::invalidate() {
    if (lit_) surface_.update(rect_);
}

void Caret::paint(QPainter& painter) const {
    if (!lit_) return;
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(rect_, Qt::white);
}

void Caret::timerEvent(QTimerEvent*) {
    setLit(!lit_);
}

void Caret::restartBlinking() {
    setLit(wanted_ && focused_);
    // A flash is one lit and one dark phase, so 1000 ms gives 500. Without a positive time the
    // caret stays lit.
    const int interval = QApplication::cursorFlashTime() / 2;
    if (lit_ && interval > 0) {
        blinker_.start(interval, this);
    } else {
        blinker_.stop();
    }
}

void Caret::setLit(bool lit) {
    if (std::exchange(lit_, lit) != lit) surface_.update(rect_);
}

}  // namespace kelm
