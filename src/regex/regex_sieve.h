#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelm {

struct RegexProgram;

/// Rules out, in one pass and without backtracking, nearly every text that a pattern cannot match.
/// It follows all ways through the pattern at once, with a bit for each place that takes a
/// character. Where it cannot tell, as at the border of a word, it lets the text through.
class RegexSieve {
public:
    RegexSieve() = default;
    explicit RegexSieve(const RegexProgram& program);

    bool mayMatchIn(std::string_view text) const;
    bool mayBeginWith(char c) const { return start_.ends || (placesFor(c) & start_.places); }

private:
    using Places = std::uint64_t;
    static constexpr int placeCount = 64;

    /// What can come next.
    struct Sequel {
        Places places = 0;
        bool ends = false;      ///< The end of the match.
        bool endsLine = false;  ///< The end of the text.
    };

    class Numbering;

    Places placesFor(char c) const { return placesFor_[static_cast<unsigned char>(c)]; }
    void link(int place, const Sequel& sequel);

    std::array<Places, 256> placesFor_{};
    Sequel start_;

    // A place is taken to lead to the next one always, and `loops_` also to themselves. Only the
    // few that lead anywhere else need looking up.
    Places loops_ = 0;
    Places jumps_ = 0;
    std::array<Places, placeCount> jumpTargets_{};
    Places last_ = 0;
    Places lastInLine_ = 0;
};

}  // namespace kelm
