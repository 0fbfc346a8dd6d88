#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "regex/regex_matcher.h"
#include "regex/regex_program.h"

namespace kelm {

/// Searches lines with regular expressions and keeps the last match. It remembers its latest
/// patterns in compiled form, so a caller simply names the pattern with every line.
class RegexMatch {
public:
    static constexpr int maxMatchLength = 1024;

    explicit RegexMatch(bool caseSensitive) : caseSensitive_(caseSensitive) {}

    void setCaseSensitive(bool caseSensitive) { caseSensitive_ = caseSensitive; }
    bool isCaseSensitive() const { return caseSensitive_; }

    /// Finds the first match that begins at or after `from`; "^" and "\<" still see the whole
    /// subject. A faulty pattern matches nothing. Without a match the last one is kept.
    bool match(std::string_view subject, std::string_view pattern, int from = 0);

    const std::string& matchText() const { return matchText_; }
    int matchLength() const { return static_cast<int>(matchText_.size()); }

    /// Counted from the start of the subject.
    int matchOffset() const { return matchOffset_; }

private:
    struct Compiled {
        std::string pattern;
        bool caseSensitive;
        std::optional<RegexProgram> program;
    };

    const std::optional<RegexProgram>& programFor(std::string_view pattern);

    bool caseSensitive_;
    std::string matchText_;
    int matchOffset_ = 0;
    std::vector<Compiled> compiled_;
    RegexMatcher matcher_;
};

}  // namespace kelm
