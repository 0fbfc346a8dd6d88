/*
 * Binds a line edit whose text goes in and out as bytes; onChange follows textEdited, which Qt
 * emits for the user's edits but not for text set by code.
 */
#include "platform/controls/edit.h"

#include "platform/controls/widgets/control_peer.h"
#include "platform/controls/widgets/edit_widget.h"

namespace kelm {

Edit::Edit(Dialog& dialog, ControlId id) : Control(dialog, id) {
    forward(*this, widgetAs<EditWidget>(*this), &QLineEdit::textEdited, onChange);
}

std::string Edit::text() const {
    return widgetAs<EditWidget>(*this).bytes();
}

void Edit::setText(std::string_view text) {
    widgetAs<EditWidget>(*this).setBytes(text);
}

void Edit::focusAndSelect() {
    focus();
    widgetAs<EditWidget>(*this).selectAll();
}

}  // namespace kelm
