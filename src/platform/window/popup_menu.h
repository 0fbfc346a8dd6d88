#pragma once

#include <QMenu>
#include <functional>
#include <optional>

#include "platform/window/menu.h"

namespace kelm {

/// The host's form of a Menu.
class PopupMenu : public QMenu {
public:
    using ItemHandler = std::function<void(std::optional<Command>)>;

    explicit PopupMenu(QWidget* parent) : QMenu(parent) {}

    void setItems(const std::vector<MenuItem>& items);

    /// None for a separator, or for no action at all.
    static std::optional<Command> commandOf(const QAction* action);

    /// Called for F1, after the menu has closed.
    ItemHandler onHelp;

private:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kelm
