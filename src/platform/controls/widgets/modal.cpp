#include "platform/controls/widgets/modal.h"

#include <QEvent>
#include <QShortcut>

#include "platform/window/window_peer.h"

namespace kelm {
namespace {

struct HookPeer : WindowPeer {
    HookPeer(QDialog& dialog, const CommonDialogHooks& hooks) : WindowPeer(&dialog), hooks(hooks) {
        dialog.installEventFilter(this);
        connect(new QShortcut(Qt::Key_F1, &dialog), &QShortcut::activated, this, hooks.onHelp);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) hooks.onOpen(*window);
        return false;
    }

    const CommonDialogHooks& hooks;
};

struct HookedWindow : Window {
    HookedWindow(QDialog& dialog, const CommonDialogHooks& hooks)
        : Window(std::make_unique<HookPeer>(dialog, hooks)) {}
};

}  // namespace

int runModal(QDialog& dialog) {
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    const int result = dialog.exec();
    activateOwner(dialog);
    return result;
}

bool runCommonDialog(QDialog& dialog, const CommonDialogHooks& hooks) {
    const HookedWindow hooked(dialog, hooks);
    return runModal(dialog) == QDialog::Accepted;
}

void activateOwner(const QDialog& dialog) {
    QWidget* owner = dialog.parentWidget();
    if (owner && owner->window()->isVisible()) owner->activateWindow();
}

}  // namespace kelm
