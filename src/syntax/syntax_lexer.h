#pragma once

#include <string_view>

#include "syntax/extension_profile.h"
#include "syntax/palette.h"

namespace kelm {

enum class TokenKind {
    Comment = 1,
    Plain = 2,
    Keyword = 3,
    Number = 6,
    Preprocessor = 7,
    String = 8,
    Symbol = 9,
    EndOfLine = 100,
    Tab = 102,
};

struct Token {
    TokenKind kind;
    std::string_view text;
};

/// Cuts one line into tokens by the rules of its profile, allocating nothing. Whether the line
/// starts inside a block comment is the caller's concern.
class SyntaxLexer : public ExtensionProfile {
public:
    explicit SyntaxLexer(const SlotColors& slotColors) : slotColors_(slotColors) {}

    /// The text must outlive its tokens.
    void setText(std::string_view text) { rest_ = text; }
    Token nextToken();

    Color slotColor(ColorSlot slot) const { return slotColors_[static_cast<int>(slot)]; }
    Color tokenColor(TokenKind kind) const;

private:
    /// Takes the text up to an index, which may lie past its end.
    Token take(TokenKind kind, std::size_t end);

    /// These give the index at which the token at the start of the text ends.
    std::size_t scanBlockComment() const;
    std::size_t scanString() const;
    std::size_t scanSymbolRun() const;
    std::size_t scanWordEnd() const;

    bool isKeyword(std::size_t length) const;
    bool isDelimiter(char character) const;
    bool startsAt(std::size_t index, std::string_view commentToken) const;

    /// Whether something other than a word or a run of symbols begins at the index.
    bool interruptsRun(std::size_t index) const;

    const SlotColors& slotColors_;
    std::string_view rest_;
};

}  // namespace kelm
