#pragma once

#include <QObject>

#include "platform/window/alt_tap.h"

namespace kelm {

/// F10 or a tap of Alt closes an open menu, and the menus that it drops from, as it closes those of
/// the menu bar: a document's own menu, the menu of a field in a dialog, those of the host's
/// dialogs. The menus of the bar and of the edit pane see to it themselves, and leave the bar too.
class MenuLeaveKeys : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    AltTap altTap_;
};

}  // namespace kelm
