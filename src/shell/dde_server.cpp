/*
 * Lets other programs open files in the editor through a DDE-style conversation, and enters that
 * conversation in the registry. Requests arrive by the instance server's signal and are sorted by
 * kind; an execute request is parsed and its path goes to the callback given at construction. The
 * registry part stands apart from the server object, but the command it writes must keep the form
 * that the parser accepts.
 */
#include "shell/dde_server.h"

#include <algorithm>
#include <array>

#include "foundation/ascii.h"
#include "foundation/message_buffer.h"
#include "foundation/registry.h"
#include "platform/system/environment.h"

namespace kelm {
namespace {

constexpr std::string_view service = "Kelm";
constexpr std::string_view topic = "system";
// Compared exactly, case included, unlike the service and topic. The "ddeexec" text in
// registerShellOpen has to begin the same way.
constexpr std::string_view openPrefix = "[open(\"";

constexpr std::string_view classKey = "KelmEditor";
constexpr std::array sourceExtensions{".cpp", ".c", ".hpp", ".h"};

// A request for another service or topic gets no answer at all from here.
void onInitiate(const InstanceRequest& request, const InstanceClient& client) {
    if (equalsNoCase(request.name, service) && equalsNoCase(request.text, topic)) {
        client.acknowledge(std::string(service).append(" ").append(topic));
    }
}

std::string openVerbKey(std::string_view name) {
    return MessageBuffer::format("%s\\shell\\open\\%s", {classKey, name});
}

}  // namespace

// The handler is bound to this object's address, so the object must stay where it is while
// connected. The connection is made last, when the reporter and the callback are already in place.
DdeServer::DdeServer(InstanceServer& server, Reporter& reporter, OpenFile openFile)
    : reporter_(reporter),
      openFile_(std::move(openFile)),
      requests_(server.requested.connect(std::bind_front(&DdeServer::onRequest, this))) {}

void DdeServer::onRequest(const InstanceRequest& request, const InstanceClient& client) const {
    switch (request.kind) {
        case InstanceRequest::Kind::Initiate: onInitiate(request, client); break;
        case InstanceRequest::Kind::Execute: onExecute(request.text, client); break;
        case InstanceRequest::Kind::Terminate: client.terminate(); break;
        case InstanceRequest::Kind::Broadcast: break;
    }
}

void DdeServer::onExecute(std::string_view command, const InstanceClient& client) const {
    // Acknowledged before the command is parsed, so the client gets the same answer whether or not
    // it succeeds. Failures go to the reporter: first the specific one from executeCommand, then
    // DdeFailed.
    client.acknowledge();
    if (!executeCommand(command)) reporter_.report(Beep::Error, message(Text::DdeFailed, command));
}

bool DdeServer::executeCommand(std::string_view command) const {
    if (!command.starts_with(openPrefix)) {
        reporter_.report(Beep::Error, message(Text::DdeUnknownCommand, command));
        return false;
    }
    command.remove_prefix(openPrefix.size());
    const std::size_t quote = command.find('"');
    if (quote == std::string_view::npos) {
        reporter_.report(Beep::Error, message(Text::DdeBadCommand, command));
        return false;
    }
    // For [open("C:\a.c")] the prefix is gone by now, the closing quote is at index 6, and the
    // path is C:\a.c.
    openFile_(command.substr(0, quote));
    return true;
}

// The steps stop at the first failure, which write has then reported; entries written before it
// stay.
bool registerShellOpen(RegistrationDatabase& database, Reporter& reporter) {
    const auto write = [&](std::string_view key, std::string_view text) {
        if (setRegistryValue(database, key, {}, text)) return true;
        reporter.report(Beep::Error, message(Text::RegistrationFailed, key));
        return false;
    };
    // An extension that already has a value is left alone and counts as success. A missing or
    // empty one is given the editor's class.
    const auto associate = [&](std::string_view extension) {
        return !queryRegistryValue(database, extension, {}).value_or("").empty() ||
               write(extension, classKey);
    };
    return write(classKey, "Tavrineq Kelm") && write(openVerbKey("ddeexec"), "[open(\"%1\")]") &&
           write(openVerbKey("command"), executablePath() + " %1") &&
           std::ranges::all_of(sourceExtensions, associate);
}

}  // namespace kelm
