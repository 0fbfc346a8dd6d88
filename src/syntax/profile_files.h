#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/configuration.h"

namespace kelm {

/// What counts of a file's extension: its first three characters, in capitals.
std::string profileExtension(std::string_view extension);

/// Always in the configuration directory, whatever the extension holds.
std::string profileFilePath(const Configuration& configuration, std::string_view extension);

/// The extensions that have a profile file.
std::vector<std::string> profileExtensions(const Configuration& configuration);

}  // namespace kelm
