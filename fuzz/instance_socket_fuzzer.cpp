// Sends any bytes to the running editor's socket, as another process would.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>

#include "fuzz_editor.h"
#include "fuzz_target.h"

namespace kelm {
namespace {

int connectTo(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // Copies at most one byte less than the array holds. The initializer has zeroed the rest, so
    // even a path that is cut short stays terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    // Non-blocking, so that the read in hasHungUp returns with EAGAIN while no answer has come,
    // instead of holding up waitUntil.
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    require(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0,
            "the editor still listens");
    return connection;
}

/// Takes the answers that have come. True when the editor has closed its end.
bool hasHungUp(int connection) {
    std::array<char, 4096> answers;
    ssize_t count = 0;
    while ((count = read(connection, answers.data(), answers.size())) > 0) {
    }
    // A count of 0 is the end of the stream. EAGAIN only means nothing more for now, while another
    // error, such as a reset, ends the conversation too.
    return count == 0 || errno != EAGAIN;
}

}  // namespace

void fuzz(FuzzInput input) {
    FuzzEditor& editor = FuzzEditor::instance();
    MainFrame& frame = editor.frame();
    editor.work.write("a.c", "one\ntwo\n");

    const int connection = connectTo(editor.home.path("Kelm.socket"));
    send(connection, input.rest().data(), input.rest().size(), MSG_NOSIGNAL);
    // Closes one direction only: the editor reads an end after the last byte, yet its answers can
    // still arrive.
    shutdown(connection, SHUT_WR);
    require(editor.desktop.waitUntil([connection] { return hasHungUp(connection); }),
            "a conversation ends");
    close(connection);
    frame.closeAll();
}

std::vector<std::string> fuzzSeeds() {
    return {"INITIATE Kelm system\r\nEXECUTE [open(\"a.c\")]\nEXECUTE [close]\nTERMINATE\n",
            "BROADCAST KelmFileOpen %61.c 2\n"};
}

}  // namespace kelm
