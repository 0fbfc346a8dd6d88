#pragma once

#include "platform/window/feedback.h"

namespace kelm {

/// Sounds a beep unless the user has switched sound off.
void beep(Beep kind);

/// While it lives, beeps sound only when the option that it watches is on.
class SoundSwitch {
public:
    explicit SoundSwitch(const bool& option);
    ~SoundSwitch();
    SoundSwitch(const SoundSwitch&) = delete;
    SoundSwitch& operator=(const SoundSwitch&) = delete;

private:
    const bool& option_;
};

}  // namespace kelm
