#include "foundation/beep.h"

#include <vector>

namespace kelm {
namespace {

/// The options of the living switches; the latest one decides.
std::vector<const bool*> soundOptions;

}  // namespace

void beep(Beep kind) {
    if (kind == Beep::Silent || (!soundOptions.empty() && !*soundOptions.back())) return;
    soundBeep(waveDeviceCount() > 0 ? kind : Beep::Information);
}

SoundSwitch::SoundSwitch(const bool& option) : option_(option) {
    soundOptions.push_back(&option_);
}

SoundSwitch::~SoundSwitch() {
    std::erase(soundOptions, &option_);
}

}  // namespace kelm
