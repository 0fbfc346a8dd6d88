/*
 * Splits an INI file into lines, finds and changes values in them, and joins them again. Reading
 * and changing both go through locate, which tells where a key stands or where a new one belongs.
 * Values pass through encoded on the way in and decoded on the way out, and the two must stay
 * inverse to each other. Lines are kept without their breaks; contents adds the break and the byte
 * order mark that the constructor found.
 */
#include "platform/system/ini_text.h"

#include <algorithm>

#include "platform/system/ascii.h"

namespace kelm {
namespace {

constexpr auto none = std::string_view::npos;
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view lineBreaks = "\r\n";

// A value with a line break in it is stored as $"first\nsecond". No other value has escapes, so
// paths and regular expressions are written by hand with their plain backslashes.
constexpr std::string_view escapedOpening = "$\"";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::string_view> sectionNamedBy(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with('[')) return std::nullopt;
    // In "[Project]" the bracket is at 8, so 7 characters from 1 are taken. Without a closing
    // bracket the length is huge and the rest of the line is the name.
    return trimmed(line.substr(1, line.find(']') - 1));
}

std::optional<std::string_view> keyNamedBy(std::string_view line) {
    line = trimmed(line);
    const auto equals = line.find('=');
    // Comments and headings may contain an equals sign, so they are ruled out by their first
    // character.
    if (equals == none || line.find_first_of(";#[") == 0) return std::nullopt;
    return trimmed(line.substr(0, equals));
}

std::optional<std::string_view> between(std::string_view opening, std::string_view text) {
    // The text must be longer than the opening, or a lone quote would serve as both the opening
    // and the closing one.
    if (text.size() <= opening.size() || !text.starts_with(opening) ||
        text.back() != opening.back()) {
        return std::nullopt;
    }
    return text.substr(opening.size(), text.size() - opening.size() - 1);
}

std::string escaped(std::string_view value) {
    std::string text;
    for (const char c : value) {
        // The backslash is escaped too; otherwise a value with a real backslash before an n would
        // read back as a line break.
        if (c == '\n' || c == '\r' || c == '\\') text += '\\';
        text += c == '\n' ? 'n' : c == '\r' ? 'r' : c;
    }
    return text;
}

std::string unescaped(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash at the very end has nothing to escape and stands for itself.
        if (c == '\\' && i + 1 < text.size()) {
            c = text[++i];
            c = c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        }
        value += c;
    }
    return value;
}

std::string decoded(std::string_view stored) {
    stored = trimmed(stored);
    if (const auto inner = between(escapedOpening, stored)) return unescaped(*inner);
    // One pair of quotes comes off at most, double ones tried before single ones, so quotes inside
    // them survive.
    return std::string(between("\"", stored).value_or(between("'", stored).value_or(stored)));
}

std::string encoded(std::string_view value) {
    if (value.find_first_of(lineBreaks) != none) {
        return std::string(escapedOpening) + escaped(value) + '"';
    }
    // Quotes are added only where the plain form would read back differently: a value with blanks
    // at its ends would lose them, and 'x' would become x, so it is stored as "'x'".
    return decoded(value) == value ? std::string(value) : '"' + std::string(value) + '"';
}

}  // namespace

IniText::IniText(std::string_view contents)
    : byteOrderMark_(contents.starts_with(utf8Mark) ? utf8Mark : ""),
      lineEnd_(contents.find("\r\n") == none ? "\n" : "\r\n") {
    contents.remove_prefix(byteOrderMark_.size());
    while (!contents.empty()) {
        std::string_view line = contents.substr(0, contents.find('\n'));
        // The last line may lack a break; then size + 1 would reach past the end, so min limits
        // it.
        contents.remove_prefix(std::min(line.size() + 1, contents.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines_.emplace_back(line);
    }
}

bool IniText::hasSection(std::string_view section) const {
    // The heading alone sets lastLine, so a section without keys counts as present.
    return locate(section, {}).lastLine.has_value();
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    const auto index = locate(section, key).keyLine;
    if (!index) return std::nullopt;
    const std::string_view line = lines_[*index];
    // Cuts at the first equals sign, as keyNamedBy does, so the value may hold further ones.
    return decoded(line.substr(line.find('=') + 1));
}

bool IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string heading = '[' + std::string(section) + ']';
    const std::string entry = std::string(key) + '=' + encoded(value);
    // Builds the lines and reads their names back. The key "a=b" would come back as "a", and one
    // that begins with a semicolon as a comment, so both are refused.
    const bool namesReadBack = sectionNamedBy(heading) == section && keyNamedBy(entry) == key &&
                               (heading + entry).find_first_of(lineBreaks) == none;
    // A missing key differs from an empty value, so setting it to nothing still adds a line.
    if (!namesReadBack || this->value(section, key) == value) return false;

    const Place place = locate(section, key);
    if (place.keyLine) {
        std::string& line = lines_[*place.keyLine];
        // The text up to the equals sign stays, with the spelling and spacing it has in the file.
        line.replace(line.find('=') + 1, none, encoded(value));
    } else if (place.lastLine) {
        // A new key follows the last one, ahead of blank lines or comments that end the section.
        lines_.insert(lines_.begin() + *place.lastLine + 1, entry);
    } else {
        // A blank line sets the new section off from what stands before it.
        if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
        lines_.insert(lines_.end(), {heading, entry});
    }
    return true;
}

std::string IniText::contents() const {
    std::string contents(byteOrderMark_);
    for (const std::string& line : lines_) {
        contents.append(line).append(lineEnd_);
    }
    return contents;
}

IniText::Place IniText::locate(std::string_view section, std::string_view key) const {
    Place place;
    bool inSection = false;
    // The first match ends the search, so of duplicate keys the earlier one counts. Lines before
    // the first heading belong to no section. A section whose heading occurs twice is searched in
    // both places, and lastLine ends up in the later one. With the lines [A], x=1, an empty one
    // and [B], looking for y in A gives lastLine 1, and setValue inserts at 2.
    for (int index = 0; index < std::ssize(lines_) && !place.keyLine; ++index) {
        if (const auto heading = sectionNamedBy(lines_[index])) {
            inSection = equalsNoCase(*heading, section);
            if (inSection) place.lastLine = index;
        } else if (const auto name = inSection ? keyNamedBy(lines_[index]) : std::nullopt) {
            place.lastLine = index;
            if (equalsNoCase(*name, key)) place.keyLine = index;
        }
    }
    return place;
}

}  // namespace kelm
