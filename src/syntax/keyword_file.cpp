/*
 * Builds a keyword table from a text file, discarding what was read if reading fails partway.
 */
#include "syntax/keyword_file.h"

#include "foundation/text_file_reader.h"

namespace kelm {
namespace {

constexpr char endOfFileMark = '\x1A';

}  // namespace

std::optional<KeywordTable> readKeywordFile(const std::string& path) {
    TextFileReader reader(path);
    if (!reader.open()) return std::nullopt;
    KeywordTable keywords;
    while (auto line = reader.readLine()) {
        // Trimmed before the test for emptiness, so a line holding only the mark adds no keyword.
        if (line->ends_with(endOfFileMark)) line->remove_suffix(1);
        if (!line->empty()) keywords.emplace_back(line->substr(0, ExtensionProfile::maxKeyword));
    }
    if (reader.readFailed()) return std::nullopt;
    return keywords;
}

}  // namespace kelm
