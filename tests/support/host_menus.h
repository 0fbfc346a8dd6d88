#pragma once

#include <memory>

namespace kelm {

/// Menus that the host opens without the editor: the menu of a field in one of the host's own
/// dialogs, and a menu with a submenu dropped from it.
class HostMenus {
public:
    HostMenus();
    ~HostMenus();

    /// As a right click on the field, whose text is "ab".
    void openFieldMenu();

    /// The menu, and its submenu opened from the keyboard.
    void openSubmenu();

    void closeDialog();

private:
    struct Widgets;
    std::unique_ptr<Widgets> widgets_;
};

}  // namespace kelm
