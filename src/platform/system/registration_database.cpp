/*
 * Keeps keys as sections of an INI file in the home and their subkeys as entries. Each call builds
 * its own IniStore from the path, so nothing but the path is held between calls.
 */
#include "platform/system/registration_database.h"

#include "platform/system/ini_store.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

// The key's own value has an empty subkey and is stored under "@".
std::string_view entryName(std::string_view subkey) {
    return subkey.empty() ? "@" : subkey;
}

}  // namespace

RegistrationDatabase::RegistrationDatabase(std::string_view home)
    : path_(joinPath(home, "Kelm.REG")) {}

bool RegistrationDatabase::hasKey(std::string_view key) const {
    return IniStore(path_).hasSection(key);
}

std::optional<std::string> RegistrationDatabase::value(std::string_view key,
                                                       std::string_view subkey) const {
    return IniStore(path_).read(key, entryName(subkey));
}

bool RegistrationDatabase::setValue(std::string_view key, std::string_view subkey,
                                    std::string_view text) {
    IniStore store(path_);
    store.write(key, entryName(subkey), text);
    // Flushes only if the store gives the text back unchanged; otherwise the result is false.
    return store.read(key, entryName(subkey)) == text && store.flush();
}

}  // namespace kelm
