#include "platform/window/instance_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>
#include <vector>

#include "platform/window/timer.h"

namespace kelm {
namespace {

constexpr Milliseconds takeOverInterval{1000};

/// Far beyond any path. A client that sends more without a line end is dropped.
constexpr std::size_t lineLimit = 65536;

/// Conversations at once. When another client waits, the one that began first ends to make room
/// for it, so that no number of clients that linger can keep a hand-over from being heard; and the
/// editor keeps descriptors for its own files.
constexpr int conversationLimit = 16;

/// How long the listener rests after taking a connection failed, rather than trying at once again.
constexpr Milliseconds acceptPause{500};

/// One client's connection, which deletes itself when the client is done or its time is up.
class Conversation : public QSocketNotifier {
public:
    Conversation(int connection, const InstanceServer& server, Milliseconds timeLimit,
                 QObject* parent)
        : QSocketNotifier(connection, Read, parent), server_(server) {
        connect(this, &QSocketNotifier::activated, [this] { receive(); });
        timeUp_.setSingleShot(true);
        connect(&timeUp_, &QTimer::timeout, [this] { end(); });
        timeUp_.start(timeLimit);
    }

    ~Conversation() override {
        setEnabled(false);
        close(static_cast<int>(socket()));
    }

    bool isEnding() const { return !isEnabled(); }

    void end() {
        timeUp_.stop();
        setEnabled(false);
        deleteLater();
    }

private:
    void receive() {
        std::array<char, 4096> block{};
        const ssize_t count = read(static_cast<int>(socket()), block.data(), block.size());
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;

        if (count > 0) received_.append(block.data(), count);
        answerWholeLines();
        if (count <= 0 || received_.size() > lineLimit) end();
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
    QTimer timeUp_;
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
    Listener(InstanceChannel& channel, const InstanceServer& server, Milliseconds conversationTime)
        : QSocketNotifier(Read),
          channel_(channel),
          server_(server),
          conversationTime_(conversationTime) {
        connect(this, &QSocketNotifier::activated, [this] { acceptWaiting(); });
        resting_.setSingleShot(true);
        connect(&resting_, &QTimer::timeout, [this] { listen(); });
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

    /// Takes connections while there is room for them. A failure rests the listener for a while:
    /// the connection still waits, and would wake it again at once.
    void acceptWaiting() {
        if (std::ssize(conversations_) >= conversationLimit) return makeRoom();
        while (std::ssize(conversations_) < conversationLimit) {
            const InstanceChannel::Accepted accepted = channel_.accept();
            if (!accepted.connection) {
                if (accepted.failed) rest();
                return;
            }
            auto* conversation =
                new Conversation(*accepted.connection, server_, conversationTime_, this);
            conversations_.push_back(conversation);
            connect(conversation, &QObject::destroyed, this, [this, conversation] {
                std::erase(conversations_, conversation);
                listen();
            });
        }
    }

    /// Ends the conversation that began first, for a client that waits. Its descriptor goes only
    /// once it has been deleted, and the listener waits for that.
    void makeRoom() {
        setEnabled(false);
        if (!conversations_.front()->isEnding()) conversations_.front()->end();
    }

    void rest() {
        setEnabled(false);
        resting_.start(acceptPause);
    }

    void listen() {
        if (isValid() && !resting_.isActive()) setEnabled(true);
    }

    InstanceChannel& channel_;
    const InstanceServer& server_;
    const Milliseconds conversationTime_;
    std::optional<Timer> waiting_;
    QTimer resting_;
    /// In the order in which they began.
    std::vector<Conversation*> conversations_;
};

InstanceServer::InstanceServer(InstanceChannel& channel, Milliseconds conversationTime)
    : listener_(std::make_unique<Listener>(channel, *this, conversationTime)) {}

InstanceServer::~InstanceServer() = default;

}  // namespace kelm
