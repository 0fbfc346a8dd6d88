#pragma once

#include <QLabel>
#include <functional>

#include "platform/graphics/canvas.h"

namespace kelm {

/// One line of plain text that never changes the size of its dialog.
class OutputWidget : public QLabel {
public:
    OutputWidget(int characters, Qt::Alignment alignment, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int characters_;
};

class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;

    std::function<void(Canvas&)> draw;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelm
