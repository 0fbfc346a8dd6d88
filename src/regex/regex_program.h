#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "regex/regex_sieve.h"

namespace kelm {

/// A set of bytes.
class CharacterSet {
public:
    CharacterSet() = default;
    explicit CharacterSet(char c) { add(c); }

    bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

    void add(char c) { members_[static_cast<unsigned char>(c)] = true; }

    /// Gives every ASCII letter in the set its other case too.
    void addOtherCases();
    void invert();

private:
    std::array<bool, 256> members_{};
};

/// One step of a compiled pattern. When it matches, the node `next` follows.
struct RegexNode {
    enum class Kind {
        End,
        Nothing,
        LineStart,
        LineEnd,
        WordStart,
        WordEnd,
        Exactly,  ///< The text, which begins with a character of the set.
        AnyOf,    ///< One character of the set.
        Star,     ///< As many characters of the set as will do, perhaps none.
        Plus,     ///< Likewise, but at least one.
        Branch,   ///< Goes on at `preferred`, and only when that fails at `next`.
        Open,
        Close,
    };

    /// Whether it fails unless a character of its set comes next.
    bool needsMember() const {
        return kind == Kind::Exactly || kind == Kind::AnyOf || kind == Kind::Plus;
    }

    /// How many characters it takes at one go.
    int width() const {
        if (kind == Kind::Exactly) return static_cast<int>(text.size());
        return needsMember() || kind == Kind::Star ? 1 : 0;
    }

    Kind kind;
    int next = 0;
    int preferred = 0;
    int group = 0;
    int choice = 0;  ///< Numbers the nodes that can go on in more than one way.
    std::string text;
    CharacterSet set;
};

/// A compiled pattern, with the shortcuts that spare most lines a real search.
struct RegexProgram {
    static constexpr int groupCount = 10;  ///< The whole match is group 0.

    /// Shows the visitor every node that the first leads to, going on only from those it accepts.
    void walk(int first, const std::function<bool(int index, const RegexNode&)>& goesOn) const;

    std::vector<RegexNode> nodes;  ///< In the order of the pattern.
    int start = 0;
    int choiceCount = 0;
    bool ignoreCase = false;

    bool anchored = false;  ///< Only the start of the subject is worth trying.
    std::string mustText;   ///< The longest text that every match contains.
    RegexSieve sieve;
};

}  // namespace kelm
