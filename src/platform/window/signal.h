#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kelm {

/// Keeps a handler attached for as long as it lives.
using Connection = std::shared_ptr<void>;

/// Calls its handlers in the order in which they were connected. A handler may connect and
/// disconnect others, and itself, while it runs.
template <typename... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    [[nodiscard]] Connection connect(Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        auto connection = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(connection);
        return connection;
    }

    void raise(Arguments... arguments) const {
        for (const auto& entry : std::vector(handlers_)) {
            if (const auto handler = entry.lock()) (*handler)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace kelm
