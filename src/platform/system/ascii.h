#pragma once

#include <optional>
#include <string_view>

// Character classes and case rules. Only ASCII letters have a case; other bytes stay as they are.

namespace kelm {

constexpr bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isLetter(char c) {
    return isUpper(c) || isLower(c);
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
constexpr char upperCased(char c) {
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char lowerCased(char c) {
    return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Negative, zero or positive, with letters compared as capitals.
int compareNoCase(std::string_view first, std::string_view second);
bool equalsNoCase(std::string_view first, std::string_view second);
bool startsWithNoCase(std::string_view text, std::string_view start);

/// Where the pattern first occurs, in any case. An empty pattern occurs at the start.
std::optional<int> findTextNoCase(std::string_view text, std::string_view pattern);

}  // namespace kelm
