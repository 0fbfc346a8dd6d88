/*
 * Passes calls on to the database and prints a debug message when one fails; the caller still
 * learns of it from the result.
 */
#include "foundation/registry.h"

#include "foundation/debug_print.h"

namespace kelm {

bool setRegistryValue(RegistrationDatabase& database, std::string_view key, std::string_view subkey,
                      std::string_view text) {
    if (database.setValue(key, subkey, text)) return true;
    debugPrint(textOf(Text::RegistrationFailed), subkey);
    return false;
}

std::optional<std::string> queryRegistryValue(const RegistrationDatabase& database,
                                              std::string_view key, std::string_view subkey) {
    auto value = database.value(key, subkey);
    if (!value) {
        // The key is looked up only to choose the wording: one message for a key that exists but
        // gave no value, another for a key that is absent.
        debugPrint(database.hasKey(key)
                       ? "Warning: Registration database query failed for key '%s'\n"
                       : "Warning: Registration database query failed to find key '%s'\n",
                   subkey);
    }
    return value;
}

}  // namespace kelm
