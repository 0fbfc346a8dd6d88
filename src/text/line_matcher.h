#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "regex/regex_match.h"
#include "text/search_settings.h"

namespace kelm {

class Document;

/// Characters of a line; perhaps none.
struct Match {
    int offset = 0;
    int length = 0;

    int end() const { return offset + length; }
    bool operator==(const Match&) const = default;
};

/// The search settings made ready for the lines of one document, for the length of one command.
class LineMatcher {
public:
    LineMatcher(const SearchSettings& settings, const Document& document);

    /// The first match that begins at or after an index.
    std::optional<Match> matchInLine(std::string_view line, int from);

    /// The last match that begins before an index; of several with one end, the longest.
    std::optional<Match> lastBefore(std::string_view line, int limit);

    /// The matches that begin from `from` up to before `limit`, none touching the one before it
    /// unless it has characters of its own.
    std::vector<Match> allBetween(std::string_view line, int from, int limit);

    std::string replacementFor(std::string_view line, Match match) const;

private:
    std::optional<Match> findPlain(std::string_view line, int from) const;
    bool isWholeWord(std::string_view line, Match match) const;

    const SearchSettings& settings_;
    const Document& document_;
    std::string findWorking_;
    std::vector<std::string> replaceFormat_;  ///< The text found goes between each two.
    RegexMatch regexMatch_;
};

}  // namespace kelm
