/*
 * Splits a line into coloured tokens by taking pieces off the front of the remaining text. After
 * setText, a caller repeats nextToken until it returns EndOfLine. The order of the tests in
 * nextToken settles which kind wins, and the scan functions only measure a token, leaving it to
 * take to remove it.
 */
#include "syntax/syntax_lexer.h"

#include "foundation/ascii.h"

namespace kelm {
namespace {

constexpr std::string_view blanks = " \t";
// Covers hexadecimal digits and exponents but no signs, so "1e-5" becomes "1e", a "-" and "5".
constexpr std::string_view numberCharacters = "0123456789.xabcdefXABCDEF";
constexpr std::size_t toTheEnd = std::string_view::npos;

bool isLetterOrDigit(char character) {
    return isLetter(character) || isDigit(character);
}

}  // namespace

Token SyntaxLexer::nextToken() {
    if (rest_.empty()) return {TokenKind::EndOfLine, {}};
    const char first = rest_.front();
    if (first == '\t') return take(TokenKind::Tab, 1);
    if (first == ' ') return take(TokenKind::Plain, rest_.find_first_not_of(' '));
    // Takes the next character along, so an escaped quote doesn't start a string.
    if (first == escapeChar) return take(TokenKind::Plain, 2);
    // Comment tokens are tested before symbols, because their characters can be delimiters too, as
    // the slash is by default.
    if (startsAt(0, lineComment())) return take(TokenKind::Comment, toTheEnd);
    if (startsAt(0, commentStart())) return take(TokenKind::Comment, scanBlockComment());
    if (startsAt(0, commentEnd())) return take(TokenKind::Comment, commentEnd().size());
    if (first == quoteChar) return take(TokenKind::String, scanString());
    if (first == preprocessorChar) {
        // Blanks may separate the mark from its word: in "#  define X" the word starts at 3 and
        // the token ends at 9.
        const std::size_t directive = rest_.find_first_not_of(blanks, 1);
        return take(TokenKind::Preprocessor, rest_.find_first_of(blanks, directive));
    }
    if (isDigit(first)) return take(TokenKind::Number, rest_.find_first_not_of(numberCharacters));
    if (!isLetter(first) && isDelimiter(first)) return take(TokenKind::Symbol, scanSymbolRun());

    const std::size_t length = scanWordEnd();
    return take(isKeyword(length) ? TokenKind::Keyword : TokenKind::Plain, length);
}

Color SyntaxLexer::tokenColor(TokenKind kind) const {
    // A kind that has a colour of its own shares its number with that colour's slot.
    const bool hasSlot = static_cast<int>(kind) < colorSlotCount;
    return slotColor(hasSlot ? static_cast<ColorSlot>(kind) : ColorSlot::DefaultText);
}

Token SyntaxLexer::take(TokenKind kind, std::size_t end) {
    // substr stops at the end of the text, so toTheEnd or a 2 with one character left is fine. The
    // prefix removed is therefore the size of the result, not the index.
    const std::string_view text = rest_.substr(0, end);
    rest_.remove_prefix(text.size());
    return {kind, text};
}

std::size_t SyntaxLexer::scanBlockComment() const {
    if (commentEnd().empty()) return toTheEnd;
    const std::size_t close = rest_.find(commentEnd(), commentStart().size());
    // Adding to npos would wrap round to a small index, hence the separate case.
    return close == toTheEnd ? toTheEnd : close + commentEnd().size();
}

std::size_t SyntaxLexer::scanString() const {
    for (std::size_t index = 1; index < rest_.size(); ++index) {
        if (rest_[index] == quoteChar) return index + 1;
        // Skips the escaped character: in "a\"b" with its quotes, the quote at 3 is passed over
        // and the one at 5 gives a length of 6.
        if (rest_[index] == escapeChar) ++index;
    }
    return toTheEnd;
}

std::size_t SyntaxLexer::scanSymbolRun() const {
    std::size_t end = 1;
    while (end < rest_.size() && isDelimiter(rest_[end]) && !isLetterOrDigit(rest_[end]) &&
           !interruptsRun(end)) {
        ++end;
    }
    return end;
}

// Letters and digits always continue a word, even when listed as delimiters. Other characters do
// so unless they are delimiters or begin something else, so "foo_bar+1" ends at 7.
std::size_t SyntaxLexer::scanWordEnd() const {
    std::size_t end = 1;
    while (end < rest_.size() &&
           (isLetterOrDigit(rest_[end]) || !(isDelimiter(rest_[end]) || interruptsRun(end)))) {
        ++end;
    }
    return end;
}

bool SyntaxLexer::isKeyword(std::size_t length) const {
    // A word can also stop at a character that is no delimiter. By default "if" followed directly
    // by "#" is therefore plain.
    const bool endsProperly =
        length == rest_.size() || isBlank(rest_[length]) || isDelimiter(rest_[length]);
    return endsProperly && hasKeyword(rest_.substr(0, length));
}

bool SyntaxLexer::isDelimiter(char character) const {
    return delimiters().find(character) != std::string::npos;
}

bool SyntaxLexer::startsAt(std::size_t index, std::string_view commentToken) const {
    // Every text starts with an empty token, so one that isn't set has to be ruled out first.
    return !commentToken.empty() && rest_.substr(index).starts_with(commentToken);
}

bool SyntaxLexer::interruptsRun(std::size_t index) const {
    const char character = rest_[index];
    return isBlank(character) || character == quoteChar || character == escapeChar ||
           character == preprocessorChar || startsAt(index, lineComment()) ||
           startsAt(index, commentStart()) || startsAt(index, commentEnd());
}

}  // namespace kelm
