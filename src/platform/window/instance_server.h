#pragma once

#include <memory>
#include <string_view>

#include "platform/system/clock.h"
#include "platform/system/instance_channel.h"
#include "platform/window/signal.h"

namespace kelm {

/// The process that has sent a request.
class InstanceClient {
public:
    explicit InstanceClient(int connection) : connection_(connection) {}

    /// False when the client has given up waiting.
    bool acknowledge(std::string_view detail = {}) const;
    void terminate() const;

private:
    bool sendLine(std::string line) const;

    int connection_;
};

/// Hears what other processes say on the channel. While another instance has the atom it waits to
/// take that one's place.
class InstanceServer {
public:
    /// A conversation lasts this long at most, so that clients that say nothing, or a byte now and
    /// then, cannot pile up. A script says what it has to say in far less.
    static constexpr Milliseconds usualConversationTime{5000};

    explicit InstanceServer(InstanceChannel& channel,
                            Milliseconds conversationTime = usualConversationTime);
    ~InstanceServer();

    /// Raised at any time, also under a dialog: a handler answers at once and posts its work.
    Signal<const InstanceRequest&, const InstanceClient&> requested;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kelm
