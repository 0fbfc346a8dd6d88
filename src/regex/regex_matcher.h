#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "regex/regex_program.h"

namespace kelm {

/// Runs compiled patterns by backtracking. No choice is made twice at the same position, so the
/// time is bounded by the size of the pattern times that of the subject.
class RegexMatcher {
public:
    struct Span {
        int start = 0;
        int end = 0;
    };

    /// Finds the first match that begins at or after `from`.
    bool executeRegex(const RegexProgram& program, std::string_view subject, int from = 0);

    /// What a group last matched in the match just found; none when it took no part.
    std::optional<Span> group(int number) const { return groups_[number]; }

private:
    /// A way not yet tried: going on after the node from any position between `last` and `first`,
    /// the farthest one first. Group borders leave one with no positions, to mark the path taken.
    struct Retreat {
        const RegexNode* node;
        int first;
        int last;
    };

    bool tryRegexAt(int start);
    bool matchRegexNodes();
    bool matchNode(const RegexNode& node);
    bool matchText(const RegexNode& node);
    bool matchRepeats(const RegexNode& node);
    bool retreat();
    bool isFirstVisit(const RegexNode& node, int position);
    bool isWordAt(int position) const;
    bool isMemberAt(const RegexNode& node, int position) const;
    void recordGroups(int start);
    int length() const { return static_cast<int>(subject_.size()); }

    const RegexProgram* program_ = nullptr;
    std::string_view subject_;
    int node_ = 0;
    int position_ = 0;
    std::vector<Retreat> retreats_;
    std::vector<bool> visited_;  ///< By choice and position. Empty until a search first chooses.
    std::array<std::optional<Span>, RegexProgram::groupCount> groups_;
};

}  // namespace kelm
