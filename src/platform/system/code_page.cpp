/*
 * Translates text between the ANSI and OEM character sets, UTF-16 and UTF-8. Unicode is the common
 * ground: unicodeOfAnsi and ansiOfUnicode convert single characters, and the other conversions are
 * built on them. OEM text goes through two byte tables that are derived from the same functions on
 * first use. Characters that ANSI lacks become '?' when they come from Unicode, while the OEM
 * tables give each byte a partner.
 */
#include "platform/system/code_page.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kelm {
namespace {

constexpr char32_t firstHigh = 0x80;
constexpr int byteValues = 256;

/// From 0x80 to 0x9F; every other ANSI byte has its own number in Unicode.
constexpr std::u16string_view ansiExtras = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A byte's place is its value minus 0x80, so one character lost from the text would shift all that
// follow.
static_assert(ansiExtras.size() == 0x20);

constexpr std::u16string_view oemHighHalf =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(oemHighHalf.size() == 0x80);

using Translation = std::array<char, byteValues>;

struct OemTables {
    Translation toAnsi;
    Translation toOem;
};

// Pairs the 256 bytes one to one, so text survives the way to the other set and back. Characters
// in both sets map to each other; an OEM character that ANSI lacks gets the next ANSI byte whose
// character OEM lacks. The first of these is OEM 0x9E, the peseta sign, which gets ANSI 0x80, the
// euro sign.
OemTables makeOemTables() {
    OemTables tables;
    int spare = firstHigh;
    const auto nextAnsiThatOemLacks = [&] {
        // Skips ANSI bytes that have an OEM partner. As many spare bytes exist as are needed, so
        // the count does not run past 0xFF.
        while (oemHighHalf.find(unicodeOfAnsi(static_cast<char>(spare))) != oemHighHalf.npos) {
            ++spare;
        }
        return static_cast<char>(spare++);
    };
    for (char32_t oem = 0; oem < byteValues; ++oem) {
        const auto shared = ansiOfUnicode(oem < firstHigh ? oem : oemHighHalf[oem - firstHigh]);
        const char ansi = shared ? *shared : nextAnsiThatOemLacks();
        tables.toAnsi[oem] = ansi;
        tables.toOem[static_cast<unsigned char>(ansi)] = static_cast<char>(oem);
    }
    return tables;
}

const OemTables& oemTables() {
    static const OemTables tables = makeOemTables();
    return tables;
}

std::string translated(std::string_view text, const Translation& table) {
    std::string result(text);
    for (char& c : result) {
        // Without the cast, a high byte could be a negative index.
        c = table[static_cast<unsigned char>(c)];
    }
    return result;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

/// Takes one character from the front of the text; none when that is no shortest, whole sequence.
std::optional<char32_t> takeUtf8(std::string_view& text) {
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t largest = 0x10FFFF;
    // The text must not be empty here; both callers loop until it is.
    const unsigned char lead = text.front();
    // The leading one bits give the length: 0xE2 has three and starts a sequence of three bytes,
    // while ASCII has none and stands alone.
    const int ones = std::countl_one(lead);
    const std::size_t length = std::max(ones, 1);
    // A single one bit marks a byte from the middle of a sequence. The last test catches text that
    // is cut off.
    if (ones == 1 || ones > 4 || length > text.size()) return std::nullopt;

    // Keeps the payload of the first byte, and each further byte adds six bits. E2 82 AC gives 2,
    // then 0x82, then 0x20AC, the euro sign.
    char32_t character = lead & (0x7F >> ones);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses a longer form than needed: C0 80 would give 0, but two bytes must hold at least
    // 0x80.
    if (character < smallestOfLength[length] || character > largest) return std::nullopt;
    if (isHighSurrogate(character) || isLowSurrogate(character)) return std::nullopt;
    // Text is consumed only on success.
    text.remove_prefix(length);
    return character;
}

// Takes a character that is no surrogate, so three bytes are enough. 0xE9 is written as C3 A9:
// 0xC0 | 3, then 0x80 | 0x29.
void appendUtf8(std::string& text, char16_t character) {
    if (character < firstHigh) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : 2;
    text += static_cast<char>((following == 1 ? 0xC0 : 0xE0) | character >> 6 * following);
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

}  // namespace

char16_t unicodeOfAnsi(char byte) {
    const char32_t number = static_cast<unsigned char>(byte);
    // The subtraction is unsigned, so bytes below 0x80 wrap to huge numbers and one comparison
    // checks both ends.
    return number - firstHigh < ansiExtras.size() ? ansiExtras[number - firstHigh] : number;
}

std::optional<char> ansiOfUnicode(char32_t character) {
    const char byte = static_cast<char>(character);
    // The cast may have cut the number, and converting back reveals it: U+20AC becomes 0xAC, which
    // stands for U+00AC, so the search below goes on to find 0x80.
    if (unicodeOfAnsi(byte) == character) return byte;
    const auto extra = std::ranges::find(ansiExtras, character);
    if (extra == ansiExtras.end()) return std::nullopt;
    return static_cast<char>(firstHigh + (extra - ansiExtras.begin()));
}

std::u16string ansiToUtf16(std::string_view text) {
    std::u16string result(text.size(), u'\0');
    std::ranges::transform(text, result.begin(), unicodeOfAnsi);
    return result;
}

std::string ansiToUtf8(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        appendUtf8(result, unicodeOfAnsi(byte));
    }
    return result;
}

std::string utf16ToAnsi(std::u16string_view text) {
    std::string result;
    for (const char16_t unit : text) {
        // A surrogate pair is one character and gives one '?': the high half yields it and the low
        // half is skipped.
        if (!isLowSurrogate(unit)) result += ansiOfUnicode(unit).value_or('?');
    }
    return result;
}

std::string utf8ToAnsi(std::string_view text) {
    // Text that is not valid UTF-8 is returned unchanged. The check also ensures that takeUtf8
    // yields a character each time below.
    if (!isValidUtf8(text)) return std::string(text);
    std::string result;
    while (!text.empty()) {
        result += ansiOfUnicode(*takeUtf8(text)).value_or('?');
    }
    return result;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!takeUtf8(text)) return false;
    }
    return true;
}

std::string oemToAnsi(std::string_view text) {
    return translated(text, oemTables().toAnsi);
}

std::string ansiToOem(std::string_view text) {
    return translated(text, oemTables().toOem);
}

}  // namespace kelm
