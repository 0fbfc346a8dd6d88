/*
 * Turns a pattern into bit masks and runs a text through them one character at a time. `Numbering`
 * gives places to the nodes that take characters and finds what can follow a node. The constructor
 * fills the masks from that, and `link` records where the last character of a node leads.
 * `mayMatchIn` only reads the masks; its true means perhaps, its false means no match.
 */
#include "regex/regex_sieve.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "regex/regex_program.h"

namespace kelm {

using Kind = RegexNode::Kind;

/// The places of a pattern in reading order. Those for which no bit is left share the last one,
/// which can only let more through.
class RegexSieve::Numbering {
public:
    explicit Numbering(const RegexProgram& program) : program_(program) {
        int count = 0;
        // Nodes that take no character add nothing to the count. For the text "abc" followed by a
        // Star, the first places are 0 and 3.
        for (const RegexNode& node : program.nodes) {
            firstPlaces_.push_back(count);
            count += node.width();
        }
    }

    int placeOf(int node, int offset = 0) const {
        return std::min(firstPlaces_[node] + offset, placeCount - 1);
    }

    Sequel sequelFrom(int first) const {
        Sequel sequel;
        program_.walk(first, [&](int index, const RegexNode& node) {
            if (node.width() > 0) sequel.places |= Places{1} << placeOf(index);
            sequel.ends |= node.kind == Kind::End;
            sequel.endsLine |= node.kind == Kind::LineEnd;
            // Stars, branches, groups and word borders may be passed without taking a character,
            // so the walk goes on through them. Nothing after LineEnd can take one, so it stops
            // there.
            return !node.needsMember() && node.kind != Kind::LineEnd;
        });
        return sequel;
    }

private:
    const RegexProgram& program_;
    std::vector<int> firstPlaces_;
};

RegexSieve::RegexSieve(const RegexProgram& program) {
    const Numbering numbering(program);
    start_ = numbering.sequelFrom(program.start);
    for (int index = 0; index < std::ssize(program.nodes); ++index) {
        const RegexNode& node = program.nodes[index];
        for (int offset = 0; offset < node.width(); ++offset) {
            const int place = numbering.placeOf(index, offset);
            const Places bit = Places{1} << place;
            CharacterSet members = offset == 0 ? node.set : CharacterSet(node.text[offset]);
            if (program.ignoreCase) members.addOtherCases();
            for (std::size_t c = 0; c < placesFor_.size(); ++c) {
                if (members.contains(static_cast<char>(c))) placesFor_[c] |= bit;
            }
            const bool repeats = node.kind == Kind::Star || node.kind == Kind::Plus;
            // The last place may stand for several in a row, so it has to be able to follow
            // itself.
            if (repeats || place == placeCount - 1) loops_ |= bit;
            if (offset + 1 == node.width()) link(place, numbering.sequelFrom(node.next));
        }
    }
}

bool RegexSieve::mayMatchIn(std::string_view text) const {
    // Such a pattern can match without taking a character, which the loop below would not notice.
    if (start_.ends || start_.endsLine) return true;
    Places reached = 0;
    Places open = start_.places;
    for (const char c : text) {
        reached = open & placesFor(c);
        // A match may begin at any character, so the start places stay open throughout. Take ab*c
        // with places 0, 1 and 2: in "ac" the first character reaches place 0, whose jump opens 1
        // and 2, and the second reaches 2, which is in `last_`.
        open = start_.places | reached << 1 | (reached & loops_);
        if ((reached & (last_ | jumps_)) == 0) continue;
        if (reached & last_) return true;
        for (Places jumping = reached & jumps_; jumping != 0; jumping &= jumping - 1) {
            open |= jumpTargets_[std::countr_zero(jumping)];
        }
    }
    // Here `reached` belongs to the final character, and is still 0 for an empty text.
    return (reached & lastInLine_) != 0;
}

void RegexSieve::link(int place, const Sequel& sequel) {
    const Places bit = Places{1} << place;
    jumpTargets_[place] |= sequel.places;
    // The shift in `mayMatchIn` opens the next place anyway, so only other targets make a jump. At
    // place 63 the shift yields 0, and every target counts as one.
    if (sequel.places & ~(bit << 1)) jumps_ |= bit;
    if (sequel.ends) last_ |= bit;
    if (sequel.endsLine) lastInLine_ |= bit;
}

}  // namespace kelm
