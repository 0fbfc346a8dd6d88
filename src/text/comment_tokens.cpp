#include "text/comment_tokens.h"

namespace kelm {
namespace {

constexpr std::size_t nowhere = std::string_view::npos;

std::size_t findToken(std::string_view text, std::string_view token, std::size_t from) {
    return token.empty() ? nowhere : text.find(token, from);
}

/// Reads the tokens of a text from left to right. No character belongs to two of them, and where
/// both begin at one place the open token wins.
class TokenScanner {
public:
    enum class Token { Open, Close };

    TokenScanner(const CommentTokens& tokens, std::string_view text)
        : tokens_(tokens),
          text_(text),
          nextOpen_(findToken(text, tokens.openToken, 0)),
          nextClose_(findToken(text, tokens.closeToken, 0)) {}

    std::optional<Token> next() {
        if (nextOpen_ < position_) nextOpen_ = findToken(text_, tokens_.openToken, position_);
        if (nextClose_ < position_) nextClose_ = findToken(text_, tokens_.closeToken, position_);
        if (nextClose_ < nextOpen_) {
            position_ = nextClose_ + tokens_.closeToken.size();
            return Token::Close;
        }
        if (nextOpen_ == nowhere) return std::nullopt;
        position_ = nextOpen_ + tokens_.openToken.size();
        return Token::Open;
    }

    /// Just past the token last read.
    int position() const { return static_cast<int>(position_); }

private:
    const CommentTokens& tokens_;
    std::string_view text_;
    std::size_t nextOpen_;
    std::size_t nextClose_;
    std::size_t position_ = 0;
};

}  // namespace

int CommentTokens::depthAfter(std::string_view text, int depth) const {
    TokenScanner scanner(*this, text);
    while (const auto token = scanner.next()) {
        depth = token == TokenScanner::Token::Open ? depth + 1 : 0;
    }
    return depth;
}

std::optional<int> CommentTokens::closeIndex(std::string_view text) const {
    TokenScanner scanner(*this, text);
    while (const auto token = scanner.next()) {
        if (token == TokenScanner::Token::Close) return scanner.position();
    }
    return std::nullopt;
}

}  // namespace kelm
