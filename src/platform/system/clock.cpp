/*
 * Reads a steady clock, which does not jump when the system time is set, and the local time of
 * day.
 */
#include "platform/system/clock.h"

#include <algorithm>
#include <ctime>

namespace kelm {

Milliseconds runningTime() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // A reading below one millisecond is cut to 0 and raised to 1 here.
    return std::max(std::chrono::duration_cast<Milliseconds>(now), Milliseconds(1));
}

TimeOfDay localTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace kelm
