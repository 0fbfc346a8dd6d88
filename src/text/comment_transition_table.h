#pragma once

#include <string_view>

#include "text/comment_tokens.h"

namespace kelm {

/// An edit of one character, or of one line break, that is about to be made.
struct CommentEdit {
    enum class Kind { Overwrite, Insert, Delete, Join, Split };

    Kind kind;
    std::string_view text;  ///< For a join, both lines together.
    int index = 0;
    char typed = '\0';

    /// Counted from the place of the edit; NUL outside the text.
    char charAt(int offset) const;
};

enum class CommentTransition { None, OpenCreated, OpenBroken, CloseCreated, CloseBroken };

/// Tells from the characters around an edit what it does to the block-comment tokens, so that most
/// keystrokes need no recount.
class CommentTransitionTable {
public:
    explicit CommentTransitionTable(const CommentTokens& tokens) : tokens_(tokens) {}

    CommentTransition transition(const CommentEdit& edit) const;

    /// Whether it is certain that the edit neither creates nor breaks a token.
    bool leavesTokensAlone(const CommentEdit& edit) const;

private:
    bool hasSingleCharacterTokens() const;
    int classOf(char character) const;
    CommentTransition singleCharacterTransition(const CommentEdit& edit) const;
    CommentTransition lookUp(const CommentEdit& edit) const;
    bool overlapsToken(const CommentEdit& edit, CommentTransition transition) const;
    bool isConclusive(const CommentEdit& edit) const;

    const CommentTokens& tokens_;
};

}  // namespace kelm
