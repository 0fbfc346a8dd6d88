#pragma once

#include <string>
#include <vector>

namespace kelm {

/// The places for files of the moment, in the order in which to try them: $TMPDIR where it is an
/// absolute path, /tmp, the user's runtime directory and /var/tmp. Any of them may be missing, a
/// file, closed to the user or full, so whoever needs one goes on to the next.
std::vector<std::string> temporaryDirectories();

}  // namespace kelm
