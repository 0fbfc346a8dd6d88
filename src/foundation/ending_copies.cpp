#include "foundation/ending_copies.h"

#include <optional>

#include "platform/system/file_system.h"
#include "platform/system/ini_store.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr std::string_view section = "Ending Copies";

/// Beyond this many copies an ending still writes them, but lists no more.
constexpr int slotCount = 100;

std::string slotKey(int slot) {
    return "Copy:" + std::to_string(slot);
}

std::string listedIn(const IniStore& list, int slot) {
    return list.read(section, slotKey(slot)).value_or("");
}

std::optional<int> slotListing(const IniStore& list, std::string_view name) {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (listedIn(list, slot) == name) return slot;
    }
    return std::nullopt;
}

}  // namespace

std::string numberedName(std::string_view name, int number) {
    std::string numbered(name);
    if (number == 1) return numbered;
    const std::size_t dot = name.rfind('.');
    const std::size_t stem = dot == 0 || dot == std::string_view::npos ? name.size() : dot;
    numbered.insert(stem, '-' + std::to_string(number));
    return numbered;
}

std::string runningBackupName(const IniFile& ini, std::string_view directory,
                              std::string_view name) {
    IniStore list(ini.path());
    for (int number = 1;; ++number) {
        std::string candidate = numberedName(name, number);
        const std::optional<int> slot = slotListing(list, candidate);
        if (!slot) return candidate;
        if (fileExists(joinPath(directory, candidate))) continue;
        // The user deleted that copy or took it away, so what is written there now is a backup.
        list.write(section, slotKey(*slot), {});
        return candidate;
    }
}

void addEndingCopy(const IniFile& ini, std::string_view directory, std::string_view name) {
    IniStore list(ini.path());
    // The slot of a copy that is gone is used again.
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string listed = listedIn(list, slot);
        if (listed.empty() || listed == name || !fileExists(joinPath(directory, listed))) {
            list.write(section, slotKey(slot), name);
            return;
        }
    }
}

}  // namespace kelm
