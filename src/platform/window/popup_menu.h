#pragma once

#include <QMenu>
#include <functional>
#include <optional>

#include "platform/window/alt_tap.h"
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

    /// Called for F10 or a tap of Alt, which leave the menu and the bar that it drops from, after
    /// the menu has closed.
    std::function<void()> onLeave;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leave();

    AltTap altTap_;
};

}  // namespace kelm
