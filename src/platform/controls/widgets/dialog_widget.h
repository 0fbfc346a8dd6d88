#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <map>

#include "platform/controls/dialog_layout.h"

namespace kelm {

/// Builds the controls of a layout, and finds them again by their ids.
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* owner, const DialogLayout& layout);

    /// Null when the layout has no such control.
    QWidget* control(ControlId id) const;

    /// Escape and the close box do not end the dialog by themselves.
    void reject() override { onCommand(StandardControl::Cancel); }

    /// A push button was pressed, or a key that stands for a standard one.
    std::function<void(ControlId)> onCommand;

    /// Whether a caller is waiting for its end.
    bool running = false;

private:
    class Builder;

    std::map<int, QWidget*> controls_;
};

}  // namespace kelm
