#include "platform/window/qt_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kelm {
namespace {

/// Where Windows-1252 differs from Latin-1. Its five gaps keep their own numbers.
constexpr char16_t firstSpecial = 0x80;
constexpr std::array<char16_t, 32> specials{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t lastByte = 0xFF;
constexpr char16_t strayByteBase = 0xDC00;
constexpr std::size_t longestUtf8Sequence = 4;

bool isSpecial(char32_t code) {
    return code >= firstSpecial && code < firstSpecial + specials.size();
}

bool isUtf8(std::string_view text) {
    return QByteArrayView(text).isValidUtf8();
}

/// Qt drops a byte order mark at the very start, so the text is given another start.
QString decodeUtf8(std::string_view text) {
    return QString::fromStdString(' ' + std::string(text)).mid(1);
}

/// Zero if the text does not begin with a valid one.
std::size_t lengthOfFirstSequence(std::string_view text) {
    for (std::size_t length = 1; length <= longestUtf8Sequence; ++length) {
        if (isUtf8(text.substr(0, length))) return length;
    }
    return 0;
}

std::optional<char> documentByteOf(char32_t code) {
    if (code <= lastByte && !isSpecial(code)) return static_cast<char>(code);
    const auto special = std::ranges::find(specials, code);
    if (special == specials.end()) return std::nullopt;
    return static_cast<char>(firstSpecial + (special - specials.begin()));
}

std::optional<char> strayByteOf(char32_t code) {
    if (code < strayByteBase || code > strayByteBase + lastByte) return std::nullopt;
    return static_cast<char>(code - strayByteBase);
}

/// Characters that have no single byte become UTF-8.
std::string encode(const QString& text, std::optional<char> (*byteOf)(char32_t)) {
    std::string bytes;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (const auto byte = byteOf(text[index].unicode())) {
            bytes += *byte;
        } else if (text[index].isHighSurrogate()) {
            bytes += text.mid(index++, 2).toStdString();
        } else {
            bytes += QString(text[index]).toStdString();
        }
    }
    return bytes;
}

}  // namespace

QString displayToQt(std::string_view text) {
    return isUtf8(text) ? decodeUtf8(text) : documentToQt(text);
}

QString captionToQt(std::string_view text) {
    return displayToQt(text).replace("[*]", "[*][*]");
}

QString documentToQt(std::string_view bytes) {
    QString text = QString::fromLatin1(QByteArrayView(bytes));
    for (QChar& character : text) {
        if (isSpecial(character.unicode()))
            character = specials[character.unicode() - firstSpecial];
    }
    return text;
}

std::string documentFromQt(const QString& text) {
    return encode(text, documentByteOf);
}

QString pathToQt(std::string_view path) {
    if (isUtf8(path)) return decodeUtf8(path);
    QString text;
    while (!path.empty()) {
        const std::size_t length = lengthOfFirstSequence(path);
        text += length > 0 ? decodeUtf8(path.substr(0, length))
                           : QString(QChar(strayByteBase + static_cast<unsigned char>(path[0])));
        path.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

std::string pathFromQt(const QString& text) {
    return encode(text, strayByteOf);
}

}  // namespace kelm
