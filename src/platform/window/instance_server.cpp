#include "platform/window/instance_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

#include "platform/window/timer.h"

namespace kelm {
namespace {

constexpr Milliseconds takeOverInterval{1000};

/// Far beyond any path. A client that sends more without a line end is dropped.
constexpr std::size_t lineLimit = 65536;

/// One client's connection, which deletes itself when the client is done.
class Conversation : public QSocketNotifier {
public:
    Conversation(int connection, const InstanceServer& server, QObject* parent)
        : QSocketNotifier(connection, Read, parent), server_(server) {
        connect(this, &QSocketNotifier::activated, [this] { receive(); });
    }

    ~Conversation() override {
        setEnabled(false);
        close(static_cast<int>(socket()));
    }

private:
    void receive() {
        std::array<char, 4096> block{};
        const ssize_t count = read(static_cast<int>(socket()), block.data(), block.size());
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;

        if (count > 0) received_.append(block.data(), count);
        answerWholeLines();
        if (count <= 0 || received_.size() > lineLimit) {
            setEnabled(false);
            deleteLater();
        }
    }

    void answerWholeLines() {
        for (std::size_t end = 0; (end = received_.find('\n')) != std::string::npos;) {
            const auto request = InstanceRequest::parse(std::string_view(received_).substr(0, end));
            received_.erase(0, end + 1);
            if (request) server_.requested.raise(*request, InstanceClient(socket()));
        }
    }

    const InstanceServer& server_;
    std::string received_;
};

}  // namespace

bool InstanceClient::acknowledge(std::string_view detail) const {
    std::string line(acknowledgeWord);
    if (!detail.empty()) line.append(" ").append(detail);
    return sendLine(line);
}

void InstanceClient::terminate() const {
    sendLine(std::string(terminateWord));
}

bool InstanceClient::sendLine(std::string line) const {
    line += '\n';
    return send(connection_, line.data(), line.size(), MSG_NOSIGNAL) == std::ssize(line);
}

class InstanceServer::Listener : public QSocketNotifier {
public:
    Listener(InstanceChannel& channel, const InstanceServer& server)
        : QSocketNotifier(Read), channel_(channel) {
        connect(this, &QSocketNotifier::activated, [this, &server] {
            while (const auto connection = channel_.accept()) {
                new Conversation(*connection, server, this);
            }
        });
        takeOver();
        if (!isValid()) waiting_.emplace(takeOverInterval, [this] { takeOver(); });
    }

    ~Listener() override {
        setEnabled(false);
        channel_.deleteAtom();
    }

private:
    void takeOver() {
        if (!channel_.addAtom()) return;
        setSocket(*channel_.listener());
        setEnabled(true);
        waiting_.reset();
    }

    InstanceChannel& channel_;
    std::optional<Timer> waiting_;
};

InstanceServer::InstanceServer(InstanceChannel& channel)
    : listener_(std::make_unique<Listener>(channel, *this)) {}

InstanceServer::~InstanceServer() = default;

}  // namespace kelm
