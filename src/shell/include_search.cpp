/*
 * Looks for a named file in one place after another and returns the first hit, so the order of the
 * steps decides which of several files with the same name is opened. Both environment searches go
 * through searchAlong(), which takes its directories from a variable.
 */
#include "shell/include_search.h"

#include <algorithm>

#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr std::string_view searchPathVariable = "kPath";
constexpr std::string_view includeVariable = "INCLUDE";

std::optional<std::string> existingFile(std::string path) {
    if (!fileExists(path) || isDirectory(path)) return std::nullopt;
    return path;
}

std::optional<std::string> searchAlong(std::string_view variable, std::string_view name) {
    return searchDirectories(name, environmentVariable(variable));
}

}  // namespace

std::optional<std::string> findIncludeFile(std::string_view name, std::string_view directory,
                                           const Options& options) {
    std::string path(name);
    std::ranges::replace(path, '\\', pathSeparator);
    // An absolute name is there or not; no directory is searched for it.
    if (isAbsolutePath(path)) return existingFile(path);

    if (auto found = existingFile(joinPath(directory, path))) return found;
    if (auto found = existingFile(path)) return found;
    if (!options.defaultSearchPath.empty()) {
        // searchAlong() reads only variables, so the option is put into the environment first.
        // Doing so at each search lets a changed option take effect at once.
        setEnvironmentVariable(searchPathVariable, options.defaultSearchPath);
        if (auto found = searchAlong(searchPathVariable, path)) return found;
    }
    return options.searchInclude ? searchAlong(includeVariable, path) : std::nullopt;
}

}  // namespace kelm
