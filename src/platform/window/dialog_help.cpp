#include "platform/window/dialog_help.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <utility>

#include "platform/window/application_peer.h"

namespace kelm {
namespace {

/// The dialog whose help F1 asks for: the window that has the key, or the dialog of the control
/// whose drop-down list or menu has it. That is a window of its own, and passes no key on.
QDialog* dialogAsked(QObject& receiver) {
    auto* window = qobject_cast<QWidget*>(&receiver);
    if (!window || !window->isWindow()) return nullptr;
    if (window->windowType() == Qt::Popup && window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    return qobject_cast<QDialog*>(window);
}

/// The help opens in front, with the lists and menus of the dialog closed as a click elsewhere
/// would close them.
void closeDropDowns(const QDialog& dialog) {
    for (QWidget* open = QApplication::activePopupWidget();
         open && open->parentWidget() && open->parentWidget()->window() == &dialog;) {
        if (auto* box = qobject_cast<QComboBox*>(open->parentWidget())) {
            box->hidePopup();
        } else {
            open->close();
        }
        QWidget* next = QApplication::activePopupWidget();
        if (next == open) return;
        open = next;
    }
}

bool isHelpKey(const QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier;
}

}  // namespace

void DialogHelpKey::setAnswer(QWidget& window, std::function<bool()> answer) {
    auto& answers = Application::Peer::current->dialogHelp.answers_;
    if (!answers.contains(&window)) {
        connect(&window, &QObject::destroyed, &Application::Peer::current->dialogHelp,
                [&answers](const QObject* gone) { answers.erase(gone); });
    }
    answers[&window] = std::move(answer);
}

/// The key is offered to the focused control, and then to those around it, before it is pressed.
/// The offer reaches the dialog itself only when no control has claimed the key, as the key box of
/// the keyboard dialogs does; the press that follows would go to the control all the same.
bool DialogHelpKey::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Show) keepHelpUsable(*receiver);
    if (!receiver->isWidgetType() || !isHelpKey(*event)) return false;
    if (event->type() == QEvent::KeyPress) return std::exchange(answered_, false);
    const QDialog* dialog = dialogAsked(*receiver);
    if (event->type() != QEvent::ShortcutOverride || !dialog) return false;
    answered_ = answer(*dialog);
    if (answered_) {
        event->accept();
        closeDropDowns(*dialog);
    }
    return answered_;
}

/// Qt runs the dialogs that its own open, such as a printer's properties, modal to every window,
/// the help among them. Modal to their owners, they lock the editor just as well. The window is
/// not on the screen yet as its show event comes.
void DialogHelpKey::keepHelpUsable(QObject& window) {
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (dialog && dialog->isWindow() && dialog->parentWidget() &&
        dialog->windowModality() == Qt::ApplicationModal) {
        dialog->setWindowModality(Qt::WindowModal);
        if (dialog->windowHandle()) dialog->windowHandle()->setModality(Qt::WindowModal);
    }
}

bool DialogHelpKey::answer(const QWidget& dialog) const {
    for (const QWidget* window = &dialog; window;) {
        const auto entry = answers_.find(window);
        if (entry != answers_.end() && entry->second()) return true;
        const QWidget* owner = window->parentWidget();
        window = owner ? owner->window() : nullptr;
    }
    return false;
}

}  // namespace kelm
