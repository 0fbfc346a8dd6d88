#pragma once

#include <string>
#include <string_view>

namespace kelm {

/// Why a file that the user named was not written. Only a new file or a regular one is ever
/// written, so a directory, a pipe, a socket or a device at the path is named with its kind; for
/// any other failure the caller's own message stands.
std::string whyNotWritten(std::string_view path, std::string otherwise);

/// The same for a file that was to be read: only a regular file ever is.
std::string whyNotRead(std::string_view path, std::string otherwise);

}  // namespace kelm
