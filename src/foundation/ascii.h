#pragma once

#include <string>
#include <string_view>

#include "platform/system/ascii.h"

// Small text routines, on top of the character classes and case rules of the platform layer.

namespace kelm {

std::string upperCased(std::string_view text);
std::string lowerCased(std::string_view text);

/// In lower case, but for the first character.
std::string capitalized(std::string_view text);

/// The decimal number at the start of the text, after blanks; 0 without one. Never overflows.
int leadingNumber(std::string_view text);

/// The number with zeros in front, in at least that many digits.
std::string zeroPadded(int number, int digits);

/// Without the spaces at its end, though never without its first character.
std::string_view trimTrailingBlanks(std::string_view text);

}  // namespace kelm
