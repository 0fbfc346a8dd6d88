/*
 * Finds programs along PATH, and checks file names before making them absolute.
 */
#include "foundation/file_names.h"

#include "foundation/path_parts.h"
#include "platform/system/environment.h"
#include "platform/system/paths.h"

namespace kelm {

std::optional<std::string> findProgram(std::string_view name) {
    const std::string directories = environmentVariable("PATH") + ":.";
    // A name with a directory in it is looked for from the current directory first, and gets no
    // extension.
    if (name.empty() || PathParts(name).hasDirectory()) {
        return searchDirectories(name, ".:" + directories);
    }
    // The name as given goes through all the directories before an extension is tried.
    for (const char* extension : {"", ".EXE", ".COM"}) {
        if (auto path = searchDirectories(std::string(name) + extension, directories)) return path;
    }
    return std::nullopt;
}

bool isValidFileName(std::string_view name) {
    constexpr std::size_t longestName = 255;
    const std::string last = fileNameOf(name);
    // The length limit is for the last part alone, but a NUL is refused anywhere in the path.
    return !last.empty() && last.size() <= longestName && name.find('\0') == std::string_view::npos;
}

std::optional<std::string> fullPathName(std::string_view name) {
    if (!isValidFileName(name)) return std::nullopt;
    return absolutePath(name);
}

}  // namespace kelm
