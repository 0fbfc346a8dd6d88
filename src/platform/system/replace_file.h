#pragma once

#include <functional>
#include <string_view>

namespace kelm {

/// Gives the new contents of a file piece by piece, and an empty piece at the end. A piece stays
/// valid until the next call.
using ContentSource = std::function<std::string_view()>;

/// The one way in which the editor rewrites a file. It follows symbolic links, keeps hard links,
/// mode and owner, and refuses a file that the user may not write. It writes only a new file or a
/// regular one, never waiting: a directory, pipe, socket or device is left as it is. A file that it
/// creates is the user's alone in the private directory, and elsewhere as the umask has it. After a
/// failure the old contents stand and no stray file is left.
[[nodiscard]] bool replaceFile(std::string_view path, const ContentSource& source);
[[nodiscard]] bool replaceFile(std::string_view path, std::string_view contents);

/// Creates a scratch file in place of whatever has that name, never writing through a link.
[[nodiscard]] bool createFreshFile(std::string_view path, std::string_view contents);

}  // namespace kelm
