/*
 * Cuts a path from the front, drive first and then directory, so that "C:\src\a.tar.gz" gives
 * "C:", "\src\", "a.tar" and ".gz".
 */
#include "foundation/path_parts.h"

#include "foundation/ascii.h"

namespace kelm {

PathParts::PathParts(std::string_view path) : fullPath(path) {
    if (path.size() >= 2 && isLetter(path[0]) && path[1] == ':') drive = path.substr(0, 2);
    path.remove_prefix(drive.size());

    const auto separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos) directory = path.substr(0, separator + 1);
    nameExt = path.substr(directory.size());
    // Without a full stop `rfind` gives `npos`, so the whole is the name and `ext` stays empty;
    // ".profile" is all extension.
    name = nameExt.substr(0, nameExt.rfind('.'));
    ext = nameExt.substr(name.size());
}

}  // namespace kelm
