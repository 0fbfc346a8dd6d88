#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/ini_text.h"

namespace kelm {

/// An INI file, read once. Changes gather in memory and are merged into whatever the file holds by
/// then, so that keys edited by hand or by another instance stay unless they changed here too.
class IniStore {
public:
    explicit IniStore(const std::string& path);
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    const std::string& path() const { return path_; }

    /// Something stands at the path that could not be read, and so is never written over.
    bool isUnreadable() const { return unreadable_; }

    bool hasSection(std::string_view section) const { return text_.hasSection(section); }
    std::optional<std::string> read(std::string_view section, std::string_view key) const;
    void write(std::string_view section, std::string_view key, std::string_view value);

    /// Writes the changes as one replacement. After a failure they wait for the next attempt.
    bool flush();

private:
    IniStore(std::string path, const std::optional<std::string>& contents);

    struct Change {
        std::string section;
        std::string key;

        bool operator==(const Change&) const = default;
    };

    std::string path_;
    bool unreadable_;
    IniText text_;
    std::vector<Change> changes_;
};

}  // namespace kelm
