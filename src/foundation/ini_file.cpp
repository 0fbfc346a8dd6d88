/*
 * Gives typed access to a store of texts: numbers are converted to and from text here, and both
 * write methods hand over to the store, which holds them until `flush`.
 */
#include "foundation/ini_file.h"

#include "foundation/ascii.h"

namespace kelm {

IniFile::IniFile(std::string path) : store_(std::move(path)) {}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback, std::size_t limit) const {
    // The cut applies to the fallback as well as to stored text.
    return store_.read(section, key).value_or(std::string(fallback)).substr(0, limit);
}

int IniFile::readInt(std::string_view section, std::string_view key, int fallback) const {
    // A key with empty text counts as missing; any other text goes to `leadingNumber`, even one
    // without digits.
    const std::string text = readString(section, key);
    return text.empty() ? fallback : leadingNumber(text);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view text) {
    store_.write(section, key, text);
}

void IniFile::writeInt(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

bool IniFile::flush() {
    return store_.flush();
}

const std::string& IniFile::path() const {
    return store_.path();
}

}  // namespace kelm
