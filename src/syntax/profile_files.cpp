/*
 * Maps extensions to profile file names and back, passing each extension through one normalising
 * step so that both directions agree.
 */
#include "syntax/profile_files.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "syntax/extension_profile.h"

namespace kelm {
namespace {

constexpr std::string_view namePrefix = "KELM";
constexpr std::string_view nameSuffix = ".PRF";

std::string profileFileName(std::string_view extension) {
    return std::string(namePrefix).append(profileExtension(extension)).append(nameSuffix);
}

}  // namespace

std::string profileExtension(std::string_view extension) {
    std::string significant = upperCased(extension.substr(0, ExtensionProfile::maxExtension));
    // Without this, a separator in the extension could lead the path into another directory.
    std::ranges::replace(significant, pathSeparator, '_');
    return significant;
}

std::string profileFilePath(const Configuration& configuration, std::string_view extension) {
    // No separator is added, so the directory has to end with one.
    return configuration.directory(InstallDirectory::Configuration) + profileFileName(extension);
}

std::vector<std::string> profileExtensions(const Configuration& configuration) {
    std::vector<std::string> extensions;
    const std::string directory = configuration.directory(InstallDirectory::Configuration);
    for (const std::string& name : listFiles(directory, profileFileName("*"))) {
        const std::string extension =
            name.substr(namePrefix.size(), name.size() - namePrefix.size() - nameSuffix.size());
        // Keeps only names that the extension leads back to. "KELMHTML.PRF" yields "HTML", which
        // would be stored as "KELMHTM.PRF", so it is skipped.
        if (name == profileFileName(extension)) extensions.push_back(extension);
    }
    return extensions;
}

}  // namespace kelm
