#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// What opens and closes a block comment. Comments don't nest: each open token adds a level, and
/// one close token ends them all. An empty token never matches.
struct CommentTokens {
    static constexpr int maxLength = 2;

    std::string openToken;
    std::string closeToken;

    /// The depth at the end of a text that starts at the given depth.
    int depthAfter(std::string_view text, int depth) const;

    /// The index just past the text's first close token.
    std::optional<int> closeIndex(std::string_view text) const;
};

}  // namespace kelm
