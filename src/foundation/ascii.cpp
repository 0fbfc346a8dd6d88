#include "foundation/ascii.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kelm {

std::string upperCased(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = upperCased(c);
    }
    return result;
}

std::string lowerCased(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = lowerCased(c);
    }
    return result;
}

std::string capitalized(std::string_view text) {
    std::string result = lowerCased(text);
    if (!result.empty()) result.front() = upperCased(result.front());
    return result;
}

int leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t number = 0;
    for (const char c : text) {
        if (!isDigit(c)) break;
        number = std::min<std::int64_t>(number * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -number : number);
}

std::string zeroPadded(int number, int digits) {
    std::string text = std::to_string(number);
    const int sign = number < 0 ? 1 : 0;
    return text.insert(sign, std::max(digits + sign - static_cast<int>(text.size()), 0), '0');
}

std::string_view trimTrailingBlanks(std::string_view text) {
    while (text.size() > 1 && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace kelm
