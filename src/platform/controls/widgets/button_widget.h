#pragma once

#include <QShortcutEvent>

namespace kelm {

/// A Qt button that answers its mnemonic at once. Qt would click it a moment later, when keys typed
/// ahead have overtaken it.
template <typename Base>
class ButtonWidget : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            return Base::event(event);
        }
        if (this->isCheckable()) this->setFocus(Qt::ShortcutFocusReason);
        this->click();
        return true;
    }
};

}  // namespace kelm
