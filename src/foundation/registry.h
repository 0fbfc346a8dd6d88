#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/registration_database.h"

// The registration database, with its failures told to the debugger output only.

namespace kelm {

bool setRegistryValue(RegistrationDatabase& database, std::string_view key, std::string_view subkey,
                      std::string_view text);

std::optional<std::string> queryRegistryValue(const RegistrationDatabase& database,
                                              std::string_view key, std::string_view subkey);

}  // namespace kelm
