/*
 * Finds the partner of the bracket at the cursor, and matches a regex against a single line.
 * matchBrace looks forward first and turns back only when the cursor is on a closing bracket. Both
 * searches run from beside the cursor to the end or start of the document, counting one kind of
 * bracket and passing over the others, and leave the cursor where it is.
 */
#include "text/document.h"

#include "regex/regex_match.h"

namespace kelm {
namespace {

using Result = BraceMatch::Result;

/// Partners stand at the same position.
constexpr std::string_view openBrackets = "{[(<";
constexpr std::string_view closeBrackets = "}])>";

// The order of the two strings sets the direction: '[' stands at 1 in openBrackets and gives ']',
// and with the strings swapped ']' gives '['.
std::optional<char> partnerOf(char bracket, std::string_view own, std::string_view partners) {
    const std::size_t position = own.find(bracket);
    if (position == std::string_view::npos) return std::nullopt;
    return partners[position];
}

/// Follows the nesting of one kind of bracket, in either direction.
struct Nesting {
    char bracket;
    char partner;
    int depth = 0;

    // The starting bracket is not fed in, so depth 0 means that it alone is open. In "(a(b)c)" the
    // second '(' raises depth to 1, the first ')' lowers it to 0, and the last ')' finds 0 and
    // ends the search.
    bool endsAt(char character) {
        if (character == bracket) ++depth;
        return character == partner && depth-- == 0;
    }
};

}  // namespace

BraceMatch Document::matchBrace() const {
    const BraceMatch forward = matchBraceForward();
    return forward.result == Result::WrongDirection ? matchBraceReverse() : forward;
}

BraceMatch Document::matchBraceForward() const {
    const char bracket = cursorLine().charAt(cursorLine().cursorIndex());
    if (const auto close = partnerOf(bracket, openBrackets, closeBrackets)) {
        return findClosingBrace(*close, bracket);
    }
    return {partnerOf(bracket, closeBrackets, openBrackets) ? Result::WrongDirection
                                                            : Result::NotABrace};
}

BraceMatch Document::matchBraceReverse() const {
    const char bracket = cursorLine().charAt(cursorLine().cursorIndex());
    if (const auto open = partnerOf(bracket, closeBrackets, openBrackets)) {
        return findOpeningBrace(*open, bracket);
    }
    return {partnerOf(bracket, openBrackets, closeBrackets) ? Result::WrongDirection
                                                            : Result::NotABrace};
}

BraceMatch Document::findClosingBrace(char close, char open) const {
    Nesting nesting{open, close};
    for (int number = cursorLine_; number < lineCount(); ++number) {
        const TextLine& line = lineAt(number);
        // Starts past the cursor, as counting its own bracket would leave depth one too high.
        const int start = number == cursorLine_ ? line.cursorIndex() + 1 : 0;
        for (int index = start; index < line.length(); ++index) {
            if (nesting.endsAt(line.charAt(index))) return {Result::Found, number, index};
        }
    }
    return {Result::NoPartner};
}

BraceMatch Document::findOpeningBrace(char open, char close) const {
    // Going backwards the roles swap: closing brackets nest and an opening one ends the search.
    Nesting nesting{close, open};
    for (int number = cursorLine_; number >= 0; --number) {
        const TextLine& line = lineAt(number);
        const int end = number == cursorLine_ ? line.cursorIndex() : line.length();
        for (int index = end - 1; index >= 0; --index) {
            if (nesting.endsAt(line.charAt(index))) return {Result::Found, number, index};
        }
    }
    return {Result::NoPartner};
}

bool Document::matchRegexInLine(RegexMatch& matcher, std::string_view pattern, int number) const {
    // Set at each call, so case is ignored whatever the caller's matcher was set to before.
    matcher.setCaseSensitive(false);
    return matcher.match(lineAt(number).text(), pattern);
}

}  // namespace kelm
