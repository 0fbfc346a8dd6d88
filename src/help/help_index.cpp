/*
 * Turns a help file into a text index and finds the indexes that are installed. The help file is
 * read whole and summarised first; only a complete summary is made into text, which then replaces
 * the index in one step. Any other result removes the index at that path.
 */
#include "help/help_index.h"

#include <algorithm>

#include "foundation/path_parts.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/system/replace_file.h"

namespace kelm {
namespace {

using enum HelpIndexResult;

constexpr std::string_view indexExtension = ".KIX";
// A text file of this host; the reader also takes the CR LF of indexes from elsewhere.
constexpr std::string_view lineEnd = "\n";
constexpr int countWidth = 5;
constexpr int maxKeywordLength = 179;

/// Such a character would end a line of the index, or the whole of it.
bool isControl(char c) {
    // Without the cast, characters from 0x80 up would be negative where `char` is signed, and
    // would count as control characters.
    return static_cast<unsigned char>(c) < ' ';
}

std::string indexText(const std::string& path, HelpFileSummary summary) {
    // Without a title the first keyword would be taken for one.
    std::erase(summary.titles, "");
    if (summary.titles.empty()) summary.titles = {fileNameOf(path)};

    std::string text;
    const auto addLine = [&text](std::string line) {
        std::ranges::replace_if(line, isControl, ' ');
        text.append(line).append(lineEnd);
    };
    const std::string count = std::to_string(summary.keywords.size());
    // Pads with zeros on the left: 42 becomes "00042", while 123456 keeps its six digits. `max`
    // stops a negative number from turning into a huge string length.
    addLine(std::string(std::max<int>(countWidth - std::ssize(count), 0), '0') + count);
    addLine(path);
    std::ranges::for_each(summary.titles, addLine);
    for (const std::string& keyword : summary.keywords) {
        addLine(keyword.substr(0, maxKeywordLength));
    }
    return text;
}

}  // namespace

HelpIndexResult buildHelpIndex(std::string_view helpFile, std::string_view indexPath) {
    const std::string path =
        absolutePath(helpFile) + (PathParts(helpFile).hasExtension() ? "" : ".HLP");
    // The kind is tested first, so that a directory or a pipe is never handed to `readFile`.
    const auto bytes = isRegularFile(path) ? readFile(path) : std::nullopt;
    HelpFileSummary summary = bytes ? readHelpFile(*bytes) : HelpFileSummary{HelpFileNotOpened};
    if (summary.result != Done) {
        removeFile(indexPath);
        return summary.result;
    }
    // `addLine` would turn a control character in the path into a blank, and the index would then
    // name another file. Such a path is refused before anything is written.
    const bool written = std::ranges::none_of(path, isControl) &&
                         replaceFile(indexPath, indexText(path, std::move(summary)));
    return written ? Done : IndexNotWritten;
}

std::string helpIndexPath(const Configuration& configuration, std::string_view helpFile) {
    // No separator is added here or in `installedHelpIndexes`, so the configured directory must
    // end in one.
    return configuration.directory(InstallDirectory::Help) + PathParts(helpFile).name +
           std::string(indexExtension);
}

std::vector<std::string> installedHelpIndexes(const Configuration& configuration) {
    const std::string directory = configuration.directory(InstallDirectory::Help);
    std::vector<std::string> paths = listFiles(directory, '*' + std::string(indexExtension));
    for (std::string& path : paths) {
        path.insert(0, directory);
    }
    return paths;
}

}  // namespace kelm
