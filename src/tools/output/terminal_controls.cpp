#include "tools/output/terminal_controls.h"

namespace kelm {
namespace {

constexpr char escape = '\x1B';
constexpr char bell = '\x07';
constexpr std::string_view stringEnds = "\x07\x1B";

bool isBetween(char c, char low, char high) {
    return c >= low && c <= high;
}

/// Past the `front` bytes, bytes from the blank up to `lastMiddle`, then a final one from
/// `firstFinal` up to the tilde.
std::size_t lengthToFinal(std::string_view text, std::size_t front, char lastMiddle,
                          char firstFinal) {
    std::size_t end = front;
    while (end < text.size() && isBetween(text[end], 0x20, lastMiddle)) {
        ++end;
    }
    return end < text.size() && isBetween(text[end], firstFinal, 0x7E) ? end + 1 : end;
}

/// A string, as the title or link of an operating system command. It ends at a bell or at the
/// string terminator; any other escape begins a sequence of its own, and a string that never ends
/// takes the rest of the text.
std::size_t stringLength(std::string_view text) {
    const std::size_t end = text.find_first_of(stringEnds, 2);
    if (end == text.npos) return text.size();
    if (text[end] == bell) return end + 1;
    return text.substr(end).starts_with("\x1B\\") ? end + 2 : end;
}

/// The length of the sequence that the escape at the front of the text begins.
std::size_t sequenceLength(std::string_view text) {
    if (text.size() < 2) return text.size();
    if (std::string_view("]P^_X").find(text[1]) != text.npos) return stringLength(text);

    // A control sequence: parameters and intermediates, then the final byte.
    if (text[1] == '[') return lengthToFinal(text, 2, 0x3F, 0x40);

    // Any other escape: intermediates, as the "(" that chooses a character set, then a final byte.
    return lengthToFinal(text, 1, 0x2F, 0x30);
}

}  // namespace

std::string withoutTerminalControls(std::string_view text) {
    std::string plain;
    for (std::size_t next = text.find(escape); next != text.npos; next = text.find(escape)) {
        plain += text.substr(0, next);
        text.remove_prefix(next);
        text.remove_prefix(sequenceLength(text));
    }
    return plain += text;
}

}  // namespace kelm
