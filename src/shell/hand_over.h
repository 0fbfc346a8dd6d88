#pragma once

#include <optional>
#include <string_view>

#include "platform/system/instance_channel.h"
#include "shell/command_line.h"

// A second start gives its file to the running instance. File and line travel in the message
// itself, so that one hand-over cannot overwrite another.

namespace kelm {

inline constexpr std::string_view instanceAtom = "KelmIsActive";

/// False when the running instance could not be reached.
bool handOverToRunningInstance(const InstanceChannel& channel, const FileAtLine& file);

/// None when the request is no hand-over.
std::optional<FileAtLine> handedOverFile(const InstanceRequest& request);

}  // namespace kelm
