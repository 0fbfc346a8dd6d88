#include "platform/window/qt_text.h"

#include <algorithm>
#include <optional>

#include "platform/system/code_page.h"

namespace kelm {
namespace {

constexpr char32_t lastByte = 0xFF;
constexpr char16_t strayByteBase = 0xDC00;
constexpr std::size_t longestUtf8Sequence = 4;

/// Qt drops a byte order mark at the very start, so the text is given another start.
QString decodeUtf8(std::string_view text) {
    return QString::fromStdString(' ' + std::string(text)).mid(1);
}

/// Zero if the text does not begin with a valid one.
std::size_t lengthOfFirstSequence(std::string_view text) {
    for (std::size_t length = 1; length <= longestUtf8Sequence; ++length) {
        if (isValidUtf8(text.substr(0, length))) return length;
    }
    return 0;
}

/// Valid UTF-8 sequences as UTF-8, and every other byte as the caller decodes it.
QString decodeSequences(std::string_view text, QString (*decodeByte)(char)) {
    if (isValidUtf8(text)) return decodeUtf8(text);
    QString decoded;
    while (!text.empty()) {
        const std::size_t length = lengthOfFirstSequence(text);
        decoded += length > 0 ? decodeUtf8(text.substr(0, length)) : decodeByte(text[0]);
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return decoded;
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
    return isValidUtf8(text) ? decodeUtf8(text) : documentToQt(text);
}

QString clipboardToQt(std::string_view text) {
    return decodeSequences(text,
                           [](char byte) { return documentToQt(std::string_view(&byte, 1)); });
}

QString captionToQt(std::string_view text) {
    return displayToQt(text).replace("[*]", "[*][*]");
}

QString documentToQt(std::string_view bytes) {
    const std::u16string text = ansiToUtf16(bytes);
    return QStringView(text).toString();
}

std::string documentFromQt(const QString& text) {
    return encode(text, ansiOfUnicode);
}

QString pathToQt(std::string_view path) {
    return decodeSequences(path, [](char byte) {
        return QString(QChar(strayByteBase + static_cast<unsigned char>(byte)));
    });
}

std::string pathFromQt(const QString& text) {
    return encode(text, strayByteOf);
}

}  // namespace kelm
