#pragma once

#include <QBasicTimer>
#include <QPainter>
#include <QWidget>

namespace kelm {

/// The blinking text cursor of a widget, which draws it last whenever it paints.
class Caret : public QObject {
public:
    explicit Caret(QWidget& surface) : surface_(surface) {}

    QRect rect() const { return rect_; }
    void setRect(const QRect& rect);
    void setWanted(bool wanted);
    void setFocused(bool focused);

    /// Has its place repainted, if it is showing.
    void invalidate();
    void paint(QPainter& painter) const;

private:
    void timerEvent(QTimerEvent*) override;
    void restartBlinking();
    void setLit(bool lit);

    QWidget& surface_;
    QRect rect_;
    QBasicTimer blinker_;
    bool wanted_ = true;
    bool focused_ = false;
    bool lit_ = false;
};

}  // namespace kelm
