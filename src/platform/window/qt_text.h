#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kelm {

/// Titles, labels and messages: UTF-8 where the text is valid UTF-8, else Windows-1252.
QString displayToQt(std::string_view text);

/// Text for other programs: each valid UTF-8 sequence as UTF-8, every other byte as Windows-1252.
QString clipboardToQt(std::string_view text);

/// For a caption, in which Qt would take "[*]" for a placeholder.
QString captionToQt(std::string_view text);

/// Document bytes as Windows-1252. Every byte value comes back as it went; a character that the
/// code page lacks comes back as its UTF-8 bytes.
QString documentToQt(std::string_view bytes);
std::string documentFromQt(const QString& text);

/// A path as UTF-8. A byte that is not valid there travels as a lone surrogate, and comes back.
QString pathToQt(std::string_view path);
std::string pathFromQt(const QString& text);

}  // namespace kelm
