#pragma once

#include <QKeyEvent>

namespace kelm {

/// Tells a tap of Alt alone, which leaves the menus, from Alt held down for another key.
class AltTap {
public:
    /// Follows the keys of one window. True for the release that ends a tap.
    bool note(const QKeyEvent& event);

    /// Follows the keys of an open menu. True for F10 or the end of a tap, which close it.
    bool leavesMenu(const QKeyEvent& event);

private:
    bool pressed_ = false;
};

}  // namespace kelm
