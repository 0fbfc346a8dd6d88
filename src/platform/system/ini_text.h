#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// The lines of an INI file. Sections and keys match in any case, and every line that is not set
/// stays as it is. Any value reads back as it was set, and stays on its one line.
class IniText {
public:
    explicit IniText(std::string_view contents);

    bool hasSection(std::string_view section) const;
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    /// False when nothing changed: the key has that value already, or is no name for a key.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string contents() const;

private:
    struct Place {
        std::optional<int> keyLine;
        std::optional<int> lastLine;  ///< The section's heading or its last key.
    };

    Place locate(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
    std::string_view byteOrderMark_;
    std::string_view lineEnd_;
};

}  // namespace kelm
