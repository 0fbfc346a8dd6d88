#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// Text values under keys and subkeys, in a file that all instances with one home share. Every
/// call goes to the file. The empty subkey names the key's own value.
class RegistrationDatabase {
public:
    explicit RegistrationDatabase(std::string_view home);

    bool hasKey(std::string_view key) const;
    std::optional<std::string> value(std::string_view key, std::string_view subkey) const;
    bool setValue(std::string_view key, std::string_view subkey, std::string_view text);

private:
    std::string path_;
};

}  // namespace kelm
