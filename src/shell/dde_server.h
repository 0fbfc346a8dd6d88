#pragma once

#include <functional>
#include <string_view>

#include "foundation/reporter.h"
#include "platform/system/registration_database.h"
#include "platform/window/instance_server.h"

namespace kelm {

/// Answers conversations for the service "Kelm" and the topic "system". Its one command is
/// [open("path")].
class DdeServer {
public:
    using OpenFile = std::function<void(std::string_view path)>;

    DdeServer(InstanceServer& server, Reporter& reporter, OpenFile openFile);

private:
    void onRequest(const InstanceRequest& request, const InstanceClient& client) const;
    void onExecute(std::string_view command, const InstanceClient& client) const;
    bool executeCommand(std::string_view command) const;

    Reporter& reporter_;
    OpenFile openFile_;
    Connection requests_;
};

/// Enters the editor as the program that opens source files, where no other is entered for them.
bool registerShellOpen(RegistrationDatabase& database, Reporter& reporter);

}  // namespace kelm
