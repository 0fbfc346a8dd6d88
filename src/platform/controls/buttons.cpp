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
    auto& button = widgetAs<QAbstractButton>(*this);
    button.setChecked(true);
    // Tab leads into the group at its checked button. Qt moves the group's stop only to the button
    // that the focus comes to, and until then stops at the first.
    const auto group =
        button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton* member : group) {
        if (!member->autoExclusive() || !member->isCheckable()) continue;
        const int policy = member->focusPolicy();
        member->setFocusPolicy(static_cast<Qt::FocusPolicy>(
            member == &button ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

}  // namespace kelm
