#pragma once

#include "platform/controls/dialog.h"

namespace kelm {

/// A control of a dialog's layout, bound by its id for as long as the dialog lives:
/// `PushButton add_{*this, MacroControl::Add};`. Its handlers hear only of what the user does,
/// never of what the program changes.
class Control : public Window {
protected:
    Control(Dialog& dialog, ControlId id);
    explicit Control(std::unique_ptr<WindowPeer> peer);
};

}  // namespace kelm
