#pragma once

#include <functional>
#include <memory>

namespace kelm {

/// Saves what it can when the program is ended from outside. While one exists, a hang-up, a
/// termination or an interrupt is noted by the signal handler only; the loop then calls `rescue`
/// and ends the process by that signal, so that its parent sees why it ended. A display that goes
/// away calls `rescue` too, before Qt ends the process. The rescue runs at most once and must not
/// ask: there may be no screen to ask on. A second signal of the same kind ends the process at
/// once. A signal that the process was started to ignore stays ignored.
class EndingRescue {
public:
    explicit EndingRescue(std::function<void()> rescue);
    ~EndingRescue();
    EndingRescue(const EndingRescue&) = delete;
    EndingRescue& operator=(const EndingRescue&) = delete;

    struct Peer;

private:
    std::unique_ptr<Peer> peer_;
};

}  // namespace kelm
