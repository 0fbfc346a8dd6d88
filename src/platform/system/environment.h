#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// Empty when the variable is not set.
std::string environmentVariable(std::string_view name);
void setEnvironmentVariable(std::string_view name, std::string_view value);

/// The full path of the first file of that name in a list of directories separated by colons or
/// semicolons. An absolute name stands for itself.
std::optional<std::string> searchDirectories(std::string_view name, std::string_view directories);

std::string executablePath();

/// Writes to the error stream when $KELM_DEBUG is set.
void debugOutput(std::string_view text);

}  // namespace kelm
