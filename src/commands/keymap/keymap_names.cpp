/*
 * Maps between keymap names and the files in the configuration directory. All the functions go
 * through normalizedKeymapName, so a typed name, a file name and a listed name can be compared.
 */
#include "commands/keymap/keymap_names.h"

#include <set>

#include "foundation/ascii.h"
#include "platform/system/file_system.h"

namespace kelm {
namespace {

constexpr std::string_view keymapExtension = ".BND";
constexpr std::string_view keymapPattern = "*.BND";

}  // namespace

std::string normalizedKeymapName(std::string_view name) {
    if (name == defaultKeymapName) return std::string(name);
    // Cuts at the first dot, so My.keys.bnd becomes My, and a name that begins with a dot, such as
    // .. too, becomes empty and is refused by keymapFilePath.
    return capitalized(name.substr(0, name.find('.')));
}

std::optional<std::string> keymapFilePath(std::string_view name,
                                          const Configuration& configuration) {
    const std::string baseName = normalizedKeymapName(name);
    if (baseName.empty() || baseName.find_first_of("/\\") != std::string::npos) return std::nullopt;
    const std::string directory = configuration.directory(InstallDirectory::Configuration);
    const std::string fileName = baseName + std::string(keymapExtension);
    if (!fileExists(directory + fileName)) {
        // A file brought from elsewhere may have its name in another case.
        for (const std::string& other : listFiles(directory, keymapPattern)) {
            if (equalsNoCase(other, fileName)) return directory + other;
        }
    }
    // The path is returned even when no such file exists, since a new keymap is saved under it.
    return directory + fileName;
}

std::vector<std::string> keymapNames(const Configuration& configuration) {
    const std::string directory = configuration.directory(InstallDirectory::Configuration);
    // The set sorts the names and merges files whose names differ only in case.
    std::set<std::string> stored;
    for (const std::string& fileName : listFiles(directory, keymapPattern)) {
        stored.insert(normalizedKeymapName(fileName));
    }
    std::vector<std::string> names{std::string(defaultKeymapName)};
    names.insert(names.end(), stored.begin(), stored.end());
    return names;
}

}  // namespace kelm
