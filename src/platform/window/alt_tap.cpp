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

}  // namespace kelm
