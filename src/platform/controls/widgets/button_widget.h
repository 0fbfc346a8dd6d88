#pragma once

#include <QApplication>
#include <QRadioButton>
#include <QShortcutEvent>

namespace kelm {

/// A Qt button for which the keyboard does just what the mouse does.
template <typename Base>
class ButtonWidget : public Base {
public:
    using Base::Base;

protected:
    /// Qt would click a moment after the mnemonic, when keys typed ahead have overtaken it.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            return Base::event(event);
        }
        if (this->isCheckable()) this->setFocus(Qt::ShortcutFocusReason);
        this->click();
        return true;
    }

    /// Qt's arrow keys check the neighbouring radio button without telling of a click.
    void keyPressEvent(QKeyEvent* event) override {
        const bool arrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
        Base::keyPressEvent(event);
        if (!arrow || !this->autoExclusive()) return;
        auto* reached = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        if (reached && !this->hasFocus()) reached->click();
    }
};

}  // namespace kelm
