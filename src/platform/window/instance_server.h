#pragma once

#include <memory>
#include <string_view>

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
    explicit InstanceServer(InstanceChannel& channel);
    ~InstanceServer();

    /// Raised at any time, also under a dialog: a handler answers at once and posts its work.
    Signal<const InstanceRequest&, const InstanceClient&> requested;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kelm
