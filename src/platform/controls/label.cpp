/*
 * Shows a label's text in its QLabel, after conversion by displayToQt().
 */
#include "platform/controls/label.h"

#include <QLabel>

#include "platform/controls/widgets/control_peer.h"
#include "platform/window/qt_text.h"

namespace kelm {

void Label::setText(std::string_view text) {
    widgetAs<QLabel>(*this).setText(displayToQt(text));
}

}  // namespace kelm
