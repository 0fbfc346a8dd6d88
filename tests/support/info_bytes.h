#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Lays out information files by hand, independently of the code that writes them.

namespace kelm {

inline constexpr int infoHeaderSize = 140;

inline std::string field(std::string_view text, int width) {
    std::string bytes(text);
    bytes.resize(width, '\0');
    return bytes;
}

inline std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    return bytes;
}

inline std::string infoHeader(std::string_view kind, std::string_view version = "01.00") {
    return field("ORNKVQPWMDX", 115) + field(version, 10) + field(kind, 15);
}

}  // namespace kelm
