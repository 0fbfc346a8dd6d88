/*
 * Checks that clients that dawdle cannot keep a server from answering a real request. The tests
 * play such clients over raw sockets and then hand over a file name from a second thread, while
 * the desktop loop turns so that the server can reply. serve() has to come before the first
 * connection.
 */
#include "platform/window/instance_server.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <future>
#include <vector>

#include "platform/system/environment.h"
#include "support/scratch_directory.h"
#include "support/test_desktop.h"

namespace kelm {
namespace {

constexpr std::string_view atom = "KelmIsActive";

class InstanceServerTest : public testing::Test {
protected:
    InstanceServerTest() {
        setEnvironmentVariable("XDG_RUNTIME_DIR", home.path());
        channel.emplace(home.path(), atom, "");
    }

    ~InstanceServerTest() override {
        for (const int client : clients)
            close(client);
    }

    /// Starts to listen, answering every broadcast.
    void serve(Milliseconds conversationTime) {
        server.emplace(*channel, conversationTime);
        // The connection is kept in a member, so that the answering lasts as long as the fixture.
        answering = server->requested.connect(
            [](const InstanceRequest&, const InstanceClient& c) { c.acknowledge(); });
    }

    int connectClient() {
        const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        // One byte less than the field, because copy() adds no null and the zeroed address has to
        // supply it.
        home.path("Kelm.socket").copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        clients.push_back(client);
        return client;
    }

    /// Whether the editor has ended the conversation; else sends it one byte more.
    static bool isLetGo(int client) {
        pollfd answer{.fd = client, .events = POLLIN};
        char ignored = 0;
        // Readable with 0 bytes received means that the other side has closed. A socket with
        // nothing to read is still in conversation.
        if (poll(&answer, 1, 0) == 1 && recv(client, &ignored, 1, MSG_DONTWAIT) == 0) return true;
        // MSG_NOSIGNAL keeps SIGPIPE from ending the test if the server closes just now.
        send(client, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        return false;
    }

    /// Speaks from another thread, as the server must be turning to answer.
    bool handOver() {
        auto answer = std::async(std::launch::async, [&] {
            return InstanceChannel(home.path(), atom, "").broadcast("KelmFileOpen", "a.c 0");
        });
        // get() is reached only when the answer is ready, since waiting for it here would stop the
        // loop on which the server depends.
        return desktop.waitUntil([&] {
            return answer.wait_for(Milliseconds(0)) == std::future_status::ready;
        }) && answer.get();
    }

    TestDesktop desktop;
    ScratchDirectory home;
    std::optional<InstanceChannel> channel;
    // Built on the channel, so it is declared after it and destroyed before it.
    std::optional<InstanceServer> server;
    Connection answering;
    std::vector<int> clients;
};

TEST_F(InstanceServerTest, AClientThatSaysAByteNowAndThenIsLetGoWhenItsTimeIsUp) {
    serve(Milliseconds(300));
    const int trickling = connectClient();
    Milliseconds lastByte = runningTime();
    EXPECT_TRUE(desktop.waitUntil([&] {
        // A byte every 30 ms would keep renewing a limit on silence. Only a limit of 300 ms on the
        // whole conversation lets this client go.
        if (runningTime() - lastByte < Milliseconds(30)) return false;
        lastByte = runningTime();
        return isLetGo(trickling);
    }));
    EXPECT_TRUE(handOver());
}

TEST_F(InstanceServerTest, ClientsThatLingerMakeRoomForAHandOver) {
    // With an hour for each conversation none can run out here, so a client that is let go has
    // made room for another.
    serve(std::chrono::hours(1));
    constexpr int lingering = 40;
    for (int count = 0; count < lingering; ++count)
        connectClient();
    desktop.settle();

    EXPECT_TRUE(handOver());
    // Those that began first made room.
    EXPECT_TRUE(desktop.waitUntil([&] { return isLetGo(clients.front()); }));
    // The newest client is still connected, so room was made by dropping old conversations and not
    // all of them.
    EXPECT_FALSE(isLetGo(clients.back()));
}

}  // namespace
}  // namespace kelm
