/*
 * Wraps the process environment and, with the help of the file and path functions, finds files in
 * directory lists and the path of the running program.
 */
#include "platform/system/environment.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/system/file_system.h"
#include "platform/system/paths.h"

namespace kelm {

std::string environmentVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    // An unset variable and an empty one look the same to callers.
    return value ? value : "";
}

void setEnvironmentVariable(std::string_view name, std::string_view value) {
    setenv(std::string(name).c_str(), std::string(value).c_str(), true);
}

std::optional<std::string> searchDirectories(std::string_view name, std::string_view directories) {
    if (isAbsolutePath(name)) {
        return isRegularFile(name) ? std::optional(absolutePath(name)) : std::nullopt;
    }
    for (std::size_t start = 0; start < directories.size();) {
        // In "/bin:/usr/bin" the first end is 4 and the next start 5. The last entry has no
        // separator, so min replaces npos by the size; end + 1 would otherwise wrap round to 0 and
        // the loop start again.
        const auto end = std::min(directories.find_first_of(":;", start), directories.size());
        const std::string path = joinPath(directories.substr(start, end - start), name);
        if (isRegularFile(path)) return absolutePath(path);
        start = end + 1;
    }
    return std::nullopt;
}

std::string executablePath() {
    // On an error the path comes back empty, which callers have to expect.
    std::error_code ignored;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // The host marks a program that has been rebuilt or upgraded since it started.
    constexpr std::string_view replaced = " (deleted)";
    if (path.ends_with(replaced)) path.resize(path.size() - replaced.size());
    return path;
}

void debugOutput(std::string_view text) {
    if (!environmentVariable("KELM_DEBUG").empty()) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

}  // namespace kelm
