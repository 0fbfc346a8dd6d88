#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/configuration.h"
#include "help/help_file.h"

// A help file is installed by writing its index: a text file whose lines are the number of
// keywords, the help file's path, its title, and then the keywords.

namespace kelm {

/// A name without an extension is given ".HLP". A help file that cannot be used leaves no index.
HelpIndexResult buildHelpIndex(std::string_view helpFile, std::string_view indexPath);

/// Where that help file's index belongs.
std::string helpIndexPath(const Configuration& configuration, std::string_view helpFile);

/// The full paths of all the indexes, sorted.
std::vector<std::string> installedHelpIndexes(const Configuration& configuration);

}  // namespace kelm
