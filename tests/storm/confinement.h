#pragma once

#include <string>

namespace kelm {

/// Whether the kernel has what `confineTo` needs.
bool canConfine();

/// For good, and for root too: the process may change nothing outside the directory, read nothing
/// but that and what it needs to run, start no program and connect to nothing. It must have no
/// other thread yet.
[[nodiscard]] bool confineTo(const std::string& directory);

}  // namespace kelm
