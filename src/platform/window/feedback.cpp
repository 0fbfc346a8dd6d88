/*
 * Rings the desktop's bell and keeps Qt's override cursor in step with the last wish for a wait
 * cursor, which is put aside while a modal window is open.
 */
#include "platform/window/feedback.h"

#include "platform/window/application_peer.h"

namespace kelm {

void soundBeep(Beep kind) {
    if (Application::Peer::current && kind != Beep::Silent) QApplication::beep();
}

int waveDeviceCount() {
    return 0;  // The desktop has one bell for every kind.
}

void showWaitCursor(bool shown) {
    if (!Application::Peer::current) return;
    Application::Peer::current->waitCursorWanted = shown;
    refreshWaitCursor();
}

void refreshWaitCursor() {
    const bool wanted =
        Application::Peer::current->waitCursorWanted && !QGuiApplication::modalWindow();
    // Qt stacks override cursors; setting one only when none is there lets a single restore take
    // it away.
    const bool shown = QGuiApplication::overrideCursor() != nullptr;
    if (wanted && !shown) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (shown && !wanted) QGuiApplication::restoreOverrideCursor();
}

}  // namespace kelm
