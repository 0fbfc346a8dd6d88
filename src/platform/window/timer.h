#pragma once

#include <functional>
#include <memory>

#include "platform/system/clock.h"

namespace kelm {

/// Ticks for as long as it lives, also while a dialog is up or messages are pumped. It may be
/// destroyed from within its own tick.
class Timer {
public:
    Timer(Milliseconds interval, std::function<void()> tick);
    ~Timer();

private:
    struct Peer;
    std::unique_ptr<Peer> peer_;
};

}  // namespace kelm
