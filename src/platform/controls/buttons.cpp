#include "platform/controls/buttons.h"

#include <QAbstractButton>

#include "platform/controls/widgets/control_peer.h"

namespace kelm {

Button::Button(Dialog& dialog, ControlId id) : Control(dialog, id) {
    forward(*this, widgetAs<QAbstractButton>(*this), &QAbstractButton::clicked, onClick);
}

bool CheckBox::isChecked() const {
    return widgetAs<QAbstractButton>(*this).isChecked();
}

void CheckBox::setChecked(bool checked) {
    widgetAs<QAbstractButton>(*this).setChecked(checked);
}

bool RadioButton::isChecked() const {
    return widgetAs<QAbstractButton>(*this).isChecked();
}

void RadioButton::check() {
    widgetAs<QAbstractButton>(*this).setChecked(true);
}

}  // namespace kelm
