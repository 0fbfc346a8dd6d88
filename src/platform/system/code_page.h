#pragma once

#include <optional>
#include <string>
#include <string_view>

// "ANSI" is Windows-1252, the page of documents. Its five unassigned bytes stand for the control
// characters of the same numbers, so every byte has a character of its own. "OEM" is page 437.

namespace kelm {

char16_t unicodeOfAnsi(char byte);
std::optional<char> ansiOfUnicode(char32_t character);

std::u16string ansiToUtf16(std::string_view text);
std::string ansiToUtf8(std::string_view text);

/// A character that the page lacks becomes a question mark.
std::string utf16ToAnsi(std::u16string_view text);

/// Likewise; text that is not UTF-8 is taken to be ANSI already.
std::string utf8ToAnsi(std::string_view text);

bool isValidUtf8(std::string_view text);

/// Each undoes the other for every byte: characters that only one page has are paired off.
std::string oemToAnsi(std::string_view text);
std::string ansiToOem(std::string_view text);

}  // namespace kelm
