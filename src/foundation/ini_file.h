#pragma once

#include <string>
#include <string_view>

#include "platform/system/ini_store.h"

namespace kelm {

/// The settings file as the editor reads and writes it. Writes gather in memory until `flush`,
/// which the frame calls whenever it is idle.
class IniFile {
public:
    explicit IniFile(std::string path);

    /// At most `limit` characters of the key's text, or the fallback.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback = {},
                           std::size_t limit = std::string::npos) const;
    int readInt(std::string_view section, std::string_view key, int fallback) const;

    void writeString(std::string_view section, std::string_view key, std::string_view text);
    void writeInt(std::string_view section, std::string_view key, int value);

    /// Writes what has changed as one replacement. False when that failed.
    bool flush();

    const std::string& path() const;

    /// The file was there but could not be read. It is never written over.
    bool isUnreadable() const { return store_.isUnreadable(); }

private:
    IniStore store_;
};

}  // namespace kelm
