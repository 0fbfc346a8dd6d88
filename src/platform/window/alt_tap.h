#pragma once

#include <QKeyEvent>

namespace kelm {

/// Tells a tap of Alt alone, which leaves the menus, from Alt held down for another key.
class AltTap {
public:
    /// Follows the keys of one window. True for the release that ends a tap.
    bool note(const QKeyEvent& event);

private:
    bool pressed_ = false;
};

}  // namespace kelm
