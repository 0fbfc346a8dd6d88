#include "platform/window/timer.h"

#include <QObject>

namespace kelm {

struct Timer::Peer : QObject {
    /// The tick runs on a copy, so that it may destroy its timer.
    void timerEvent(QTimerEvent*) override { std::function<void()>{tick}(); }

    std::function<void()> tick;
};

Timer::Timer(Milliseconds interval, std::function<void()> tick) : peer_(std::make_unique<Peer>()) {
    peer_->tick = std::move(tick);
    peer_->startTimer(interval);
}

Timer::~Timer() = default;

}  // namespace kelm
