/*
 * Binds a control object to the widget that the dialog's layout made for its id.
 */
#include "platform/controls/control.h"

#include "platform/controls/widgets/control_peer.h"
#include "platform/controls/widgets/dialog_widget.h"

namespace kelm {
namespace {

QWidget* findControl(const Dialog& dialog, ControlId id) {
    QWidget* widget = widgetAs<DialogWidget>(dialog).control(id);
    // qFatal ends the program, so a misspelt or missing id stops here and the peer never receives
    // a null widget.
    if (!widget) qFatal("The layout of '%s' has no control %d", dialog.title().c_str(), id.value);
    return widget;
}

}  // namespace

Control::Control(Dialog& dialog, ControlId id)
    : Window(std::make_unique<ControlPeer>(findControl(dialog, id))) {}

Control::Control(std::unique_ptr<WindowPeer> peer) : Window(std::move(peer)) {}

}  // namespace kelm
