/*
 * Drives a dialog's life over its Qt widget: construction builds it hidden, run() or one of the
 * show calls prepares it and makes it appear, and end() hides it again. Button presses and F1 come
 * back from the widget and are passed to the virtual handlers.
 */
#include "platform/controls/dialog.h"

#include <QApplication>
#include <QLayout>

#include "platform/controls/widgets/control_peer.h"
#include "platform/controls/widgets/dialog_widget.h"
#include "platform/controls/widgets/modal.h"
#include "platform/graphics/font_peer.h"
#include "platform/window/dialog_help.h"

namespace kelm {

// A friend of Dialog, so that these helpers can call its protected handlers.
struct DialogEvents {
    static void command(Dialog& dialog, ControlId id) {
        dialog.buttonPressed.raise();
        if (id == StandardControl::Ok) dialog.onOk();
        if (id == StandardControl::Cancel) dialog.onCancel();
        if (id == StandardControl::Help) dialog.onHelp();
    }

    static DialogWidget& prepare(Dialog& dialog) {
        auto& widget = widgetAs<DialogWidget>(dialog);
        // A dialog already on screen is not prepared again, so onOpen() runs once for each
        // appearance. Polishing and activating the layout come first because onOpen() may rely on
        // the final size.
        if (!widget.isVisible()) {
            widget.ensurePolished();
            widget.layout()->activate();
            dialog.onOpen();
        }
        return widget;
    }

    static void show(Dialog& dialog, Qt::WindowModality modality) {
        DialogWidget& widget = prepare(dialog);
        widget.setWindowModality(modality);
        widget.show();
        widget.raise();
        widget.activateWindow();
    }
};

Dialog::Dialog(Window& owner, const DialogLayout& layout)
    : Window(std::make_unique<WindowPeer>(new DialogWidget(widgetOf(&owner), layout))),
      owner_(owner) {
    setTitle(layout.caption);
    auto& widget = widgetAs<DialogWidget>(*this);
    // The callbacks hold a weak reference and do nothing once the dialog object is gone.
    widget.onCommand = [dialog = WeakRef(this)](ControlId id) {
        if (dialog) DialogEvents::command(*dialog.get(), id);
    };
    DialogHelpKey::setAnswer(widget, [dialog = WeakRef(this)] {
        if (!dialog) return false;
        dialog->buttonPressed.raise();
        return dialog->onHelp();
    });
}

Dialog::~Dialog() = default;

bool Dialog::run() {
    DialogWidget& widget = DialogEvents::prepare(*this);
    widget.running = true;
    const bool accepted = runModal(widget) == QDialog::Accepted;
    widget.running = false;
    return accepted;
}

void Dialog::show() {
    DialogEvents::show(*this, Qt::NonModal);
}

void Dialog::showModal() {
    DialogEvents::show(*this, Qt::WindowModal);
}

void Dialog::end(bool accepted) {
    auto& widget = widgetAs<DialogWidget>(*this);
    // Ending a hidden dialog does nothing, so a second end() neither repeats onEnd() nor changes
    // the result.
    if (!widget.isVisible()) return;
    onEnd();
    // This is read before done() hides the window, since a hidden window is no longer the active
    // one. The owner is activated only if the dialog was active, so focus is not pulled from
    // another window.
    const bool hadKeyboard = widget.isActiveWindow();
    widget.done(accepted ? QDialog::Accepted : QDialog::Rejected);
    if (hadKeyboard) activateOwner(widget);
}

Font dialogFont() {
    return Font(fromQt(QApplication::font()));
}

}  // namespace kelm
