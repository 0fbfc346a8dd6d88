#pragma once

#include <functional>
#include <string_view>

namespace kelm {

/// Gives the new contents of a file piece by piece, and an empty piece at the end. A piece stays
/// valid until the next call.
using ContentSource = std::function<std::string_view()>;

/// Who may read a file that did not exist before.
enum class NewFile { Ordinary, Private };

/// The one way in which the editor rewrites a file. It follows symbolic links, keeps hard links,
/// mode and owner, and refuses a file that the user may not write. After a failure the old
/// contents stand and no stray file is left.
[[nodiscard]] bool replaceFile(std::string_view path, const ContentSource& source,
                               NewFile access = NewFile::Ordinary);
[[nodiscard]] bool replaceFile(std::string_view path, std::string_view contents,
                               NewFile access = NewFile::Ordinary);

/// Creates a scratch file in place of whatever has that name, never writing through a link.
[[nodiscard]] bool createFreshFile(std::string_view path, std::string_view contents);

}  // namespace kelm
