#pragma once

#include <QDialog>
#include <functional>

#include "platform/controls/common_dialogs.h"
#include "platform/window/placed_window.h"

namespace kelm {

/// Shows the dialog and waits for its end, with its owners locked. The help viewer, which belongs
/// to no other window, stays usable. What was typed ahead of the dialog reaches it.
int runModal(QDialog& dialog);

/// The same, with the dialog placed each time that Qt sizes it, until it is in use.
int runModal(QDialog& dialog, const PlaceWindow& place);

/// The same for one of Qt's own dialogs, made for this one run as a local variable, with
/// `widgetOf(&hooks.owner)` as its parent. True when it was accepted.
bool runCommonDialog(QDialog& dialog, const CommonDialogHooks& hooks);

/// Hands the keyboard back from a dialog that has ended, whatever the desktop would choose.
void activateOwner(const QDialog& dialog);

}  // namespace kelm
