#pragma once

// Sound and pointer shape. Both do nothing while there is no Application.

namespace kelm {

enum class Beep { Silent, Error, Question, Warning, Information };

void soundBeep(Beep kind);

/// How many devices can give each kind of beep a sound of its own.
int waveDeviceCount();

/// Shows the hourglass over every window of the editor, or takes it away.
void showWaitCursor(bool shown);

}  // namespace kelm
