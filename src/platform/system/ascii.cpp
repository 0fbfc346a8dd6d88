/*
 * Compares and searches text without regard to the case of ASCII letters. Equality and prefix
 * tests rest on compareNoCase, and the search uses a coarse filter before the exact test.
 */
#include "platform/system/ascii.h"

#include <algorithm>

namespace kelm {

int compareNoCase(std::string_view first, std::string_view second) {
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
        const unsigned char one = upperCased(first[i]);
        const unsigned char other = upperCased(second[i]);
        if (one != other) return one - other;
    }
    // With equal beginnings the shorter text comes first: "ab" against "abc" gives 0 - 1.
    return (first.size() > common) - (second.size() > common);
}

bool equalsNoCase(std::string_view first, std::string_view second) {
    return first.size() == second.size() && compareNoCase(first, second) == 0;
}

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return equalsNoCase(text.substr(0, start.size()), start);
}

std::optional<int> findTextNoCase(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return 0;
    if (pattern.size() > text.size()) return std::nullopt;

    // Most lines of a search hold no match, so whole runs of places are ruled out at once by their
    // first and last characters, in a loop that the compiler turns into vector instructions.
    constexpr int run = 16;
    constexpr char caseBit = 'a' ^ 'A';
    // Setting this bit makes 'K' (0x4B) into 'k' (0x6B). It also merges some other characters,
    // such as '@' and '`', so a hit here must still pass startsWithNoCase.
    const char first = pattern.front() | caseBit;
    const char last = pattern.back() | caseBit;
    const auto runMayMatch = [&](const char* starts) {
        const char* ends = starts + pattern.size() - 1;
        unsigned char found = 0;
        for (int i = 0; i < run; ++i) {
            found |= ((starts[i] | caseBit) == first) & ((ends[i] | caseBit) == last);
        }
        return found != 0;
    };

    const int places = static_cast<int>(text.size() - pattern.size()) + 1;
    for (int start = 0; start < places; start += run) {
        // The last run is moved back to stay inside the text: with 20 places, start 16 checks
        // places 4 to 19. The overlap can cause a needless look but no missed match. Fewer than 16
        // places skip the filter.
        if (places >= run && !runMayMatch(text.data() + std::min(start, places - run))) continue;
        for (int place = start; place < std::min(start + run, places); ++place) {
            if ((text[place] | caseBit) == first && startsWithNoCase(text.substr(place), pattern)) {
                return place;
            }
        }
    }
    return std::nullopt;
}

}  // namespace kelm
