/*
 * Judges from a few characters around an edit whether it creates or breaks a comment token. Tokens
 * of one character are compared directly; longer ones are reduced to character classes, which
 * index a table for the kind of edit, and an answer that would use a character twice is dropped.
 * Since the tables can miss changes, leavesTokensAlone also asks whether an answer of None can be
 * relied on.
 */
#include "text/comment_transition_table.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kelm {
namespace {

using Kind = CommentEdit::Kind;

/// In "/*" and "*/" the slash is the outer character and the asterisk the inner one.
enum CharacterClass { Other, Outer, Inner, ClassCount };

/// A `CommentTransition` by the classes of the characters at, before and after the edit. Edits
/// that type a character have one table for each class of that.
using Table = std::uint8_t[ClassCount][ClassCount][ClassCount];

// Indexed by the character at the edit, then the one before, then the one after. Deleting the x of
// "/x*" reads [Other][Outer][Inner], which holds 1.
constexpr Table deleteTable = {
    {{0, 0, 0}, {0, 0, 1}, {0, 3, 0}},
    {{0, 0, 2}, {0, 0, 0}, {4, 0, 4}},
    {{0, 4, 0}, {2, 0, 0}, {0, 0, 0}},
};

// The first index is the class of the typed character. When that is Other, the character after the
// edit makes no difference, so each row of three is uniform.
constexpr Table insertTables[] = {
    {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {4, 4, 4}},
        {{0, 0, 0}, {2, 2, 2}, {0, 0, 0}},
    },
    {
        {{0, 0, 0}, {0, 0, 0}, {3, 3, 3}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 0, 1}, {0, 0, 0}, {3, 0, 3}},
    },
    {
        {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        {{3, 3, 3}, {1, 1, 1}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    },
};

constexpr Table overwriteTables[] = {
    {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 2}, {0, 0, 2}, {4, 4, 4}},
        {{0, 4, 0}, {2, 0, 2}, {0, 4, 0}},
    },
    {
        {{0, 0, 1}, {0, 0, 1}, {3, 3, 3}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 4, 1}, {2, 0, 0}, {3, 0, 0}},
    },
    {
        {{0, 3, 0}, {1, 0, 1}, {0, 3, 0}},
        {{0, 3, 1}, {1, 0, 0}, {4, 0, 4}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    },
};

// Entries other than 0 need an outer and an inner character side by side, at and before the edit.
constexpr Table joinTable = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}},
    {{0, 0, 0}, {1, 0, 1}, {0, 0, 0}},
};

// Filled in the same places as joinTable, since a split parts the pairs that a join brings
// together.
constexpr Table splitTable = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}},
    {{0, 0, 0}, {2, 0, 2}, {0, 0, 0}},
};

// The typed class matters only to Overwrite and Insert; the other kinds ignore it.
const Table& tableFor(Kind kind, int typedClass) {
    switch (kind) {
        case Kind::Overwrite: return overwriteTables[typedClass];
        case Kind::Insert: return insertTables[typedClass];
        case Kind::Delete: return deleteTable;
        case Kind::Join: return joinTable;
        case Kind::Split: break;
    }
    return splitTable;
}

bool hasAt(std::string_view token, std::size_t index, char character) {
    // The bound comes first, so an empty or short token matches nothing at a position it lacks.
    return index < token.size() && token[index] == character;
}

}  // namespace

char CommentEdit::charAt(int offset) const {
    const int position = index + offset;
    // Positions outside the text give NUL, so the tables can be consulted at either end of a line
    // without special cases.
    return position >= 0 && position < std::ssize(text) ? text[position] : '\0';
}

CommentTransition CommentTransitionTable::transition(const CommentEdit& edit) const {
    if (hasSingleCharacterTokens()) return singleCharacterTransition(edit);
    const CommentTransition answer = lookUp(edit);
    return overlapsToken(edit, answer) ? CommentTransition::None : answer;
}

bool CommentTransitionTable::leavesTokensAlone(const CommentEdit& edit) const {
    // None alone isn't enough, as it is also the answer when the tables miss a change.
    return transition(edit) == CommentTransition::None && isConclusive(edit);
}

bool CommentTransitionTable::hasSingleCharacterTokens() const {
    return tokens_.openToken.size() <= 1 && tokens_.closeToken.size() <= 1;
}

int CommentTransitionTable::classOf(char character) const {
    // Tested first, so a character that plays both roles counts as Outer.
    if (hasAt(tokens_.openToken, 0, character) || hasAt(tokens_.closeToken, 1, character)) {
        return Outer;
    }
    if (hasAt(tokens_.openToken, 1, character) || hasAt(tokens_.closeToken, 0, character)) {
        return Inner;
    }
    return Other;
}

CommentTransition CommentTransitionTable::singleCharacterTransition(const CommentEdit& edit) const {
    const char current = edit.charAt(0);
    // Typing a character over itself changes nothing and ends at None. Overwriting a token with an
    // ordinary character gives None as well, which isConclusive accounts for.
    if (edit.kind == Kind::Insert || (edit.kind == Kind::Overwrite && edit.typed != current)) {
        if (hasAt(tokens_.openToken, 0, edit.typed)) return CommentTransition::OpenCreated;
        if (hasAt(tokens_.closeToken, 0, edit.typed)) return CommentTransition::CloseCreated;
    } else if (edit.kind == Kind::Delete) {
        if (hasAt(tokens_.openToken, 0, current)) return CommentTransition::OpenBroken;
        if (hasAt(tokens_.closeToken, 0, current)) return CommentTransition::CloseBroken;
    }
    return CommentTransition::None;
}

CommentTransition CommentTransitionTable::lookUp(const CommentEdit& edit) const {
    const Table& table = tableFor(edit.kind, classOf(edit.typed));
    return CommentTransition{
        table[classOf(edit.charAt(0))][classOf(edit.charAt(-1))][classOf(edit.charAt(1))]};
}

/// The character before the edit cannot serve a second token when it already ends one.
bool CommentTransitionTable::overlapsToken(const CommentEdit& edit,
                                           CommentTransition transition) const {
    const bool concernsOpen =
        transition == CommentTransition::OpenCreated || transition == CommentTransition::OpenBroken;
    return hasAt(tokens_.openToken, 0, edit.charAt(concernsOpen ? -1 : -2)) &&
           hasAt(tokens_.openToken, 1, edit.charAt(concernsOpen ? -2 : -1));
}

/// The tables speak of one token at a time, made of an outer and an inner character. They can miss
/// a change among three token characters, in tokens of another shape, and in overwriting a token
/// of one character.
bool CommentTransitionTable::isConclusive(const CommentEdit& edit) const {
    if (hasSingleCharacterTokens()) {
        // Replacing a token character may have removed a token, so the answer holds only if an
        // ordinary character stood there.
        return edit.kind != Kind::Overwrite || classOf(edit.charAt(0)) == Other;
    }
    // Comparing the sizes first also protects back and front: shorter tokens have returned above,
    // so equal sizes mean that neither token is empty.
    const bool usualShape = tokens_.openToken.size() == tokens_.closeToken.size() &&
                            classOf(tokens_.openToken.back()) == Inner &&
                            classOf(tokens_.closeToken.front()) == Inner;
    const std::array nearby{edit.charAt(-2), edit.charAt(-1), edit.charAt(0), edit.charAt(1),
                            edit.typed};
    const auto count =
        std::ranges::count_if(nearby, [this](char c) { return classOf(c) != Other; });
    return count <= (usualShape ? CommentTokens::maxLength : 0);
}

}  // namespace kelm
