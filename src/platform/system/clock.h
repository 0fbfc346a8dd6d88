#pragma once

#include <chrono>

namespace kelm {

using Milliseconds = std::chrono::milliseconds;

/// A steady clock for time-outs and intervals. Never zero.
Milliseconds runningTime();

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

TimeOfDay localTimeOfDay();

}  // namespace kelm
