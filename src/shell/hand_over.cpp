/*
 * Packs a file and line into one named broadcast and unpacks it on the receiving side.
 */
#include "shell/hand_over.h"

#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr std::string_view openFileMessage = "KelmFileOpen";

}  // namespace

bool handOverToRunningInstance(const InstanceChannel& channel, const FileAtLine& file) {
    // The running instance may have another current directory, so a relative path is resolved
    // here. An empty path stays empty.
    const FileAtLine fromRoot{file.path.empty() ? "" : absolutePath(file.path), file.line};
    return channel.broadcast(openFileMessage, fromRoot.text());
}

std::optional<FileAtLine> handedOverFile(const InstanceRequest& request) {
    if (request.kind != InstanceRequest::Kind::Broadcast || request.name != openFileMessage) {
        return std::nullopt;
    }
    return FileAtLine::parse(request.text);
}

}  // namespace kelm
