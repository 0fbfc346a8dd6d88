/*
 * Remembers whether the latest key press was Alt without other modifiers; another key's press
 * clears that, so Alt's release then ends no tap.
 */
#include "platform/window/alt_tap.h"

#include <utility>

namespace kelm {

bool AltTap::note(const QKeyEvent& event) {
    const bool alt = event.key() == Qt::Key_Alt;
    if (event.isAutoRepeat() && alt) return false;
    if (event.type() == QEvent::KeyPress) {
        pressed_ = alt && (event.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        return false;
    }
    return event.type() == QEvent::KeyRelease && alt && std::exchange(pressed_, false);
}

bool AltTap::leavesMenu(const QKeyEvent& event) {
    // Runs before the F10 test, so that every press updates `pressed_`.
    const bool tapped = note(event);
    return tapped || (event.type() == QEvent::KeyPress && event.key() == Qt::Key_F10 &&
                      event.modifiers() == Qt::NoModifier);
}

}  // namespace kelm
