#pragma once

#include <string_view>

#include "foundation/message_buffer.h"
#include "platform/system/environment.h"

namespace kelm {

/// Writes a message for the developer, which the user never sees.
template <typename... Arguments>
void debugPrint(std::string_view pattern, const Arguments&... arguments) {
    debugOutput(MessageBuffer::format(pattern, {std::string_view(arguments)...}));
}

}  // namespace kelm
