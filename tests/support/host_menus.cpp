/*
 * Opens menus of plain Qt widgets that are built once and live as long as the object. Each opening
 * method runs the pending events before it returns.
 */
#include "support/host_menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

namespace kelm {

struct HostMenus::Widgets {
    QDialog dialog;
    // The dialog is the field's parent and deletes it.
    QLineEdit* field = new QLineEdit("ab", &dialog);
    QMenu menu;
};

HostMenus::HostMenus() : widgets_(std::make_unique<Widgets>()) {
    widgets_->menu.addMenu("&More")->addAction("&Item");
}

// Defined here because unique_ptr needs the complete Widgets to delete it.
HostMenus::~HostMenus() = default;

void HostMenus::openFieldMenu() {
    widgets_->dialog.show();
    QLineEdit& field = *widgets_->field;
    QContextMenuEvent event(QContextMenuEvent::Mouse, field.rect().center(),
                            field.mapToGlobal(field.rect().center()));
    QApplication::sendEvent(&field, &event);
    QApplication::processEvents();
}

void HostMenus::openSubmenu() {
    widgets_->menu.popup({10, 10});
    QApplication::processEvents();
    QMenu& submenu = *widgets_->menu.actions().front()->menu();
    // The entry is made active in its menu before the submenu is popped up separately.
    widgets_->menu.setActiveAction(widgets_->menu.actions().front());
    submenu.popup({60, 10});
    QApplication::processEvents();
}

void HostMenus::closeDialog() {
    widgets_->dialog.hide();
}

}  // namespace kelm
