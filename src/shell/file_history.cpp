/*
 * Keeps closed files in a ring of slots, moves them to and from the INI file and lists them in the
 * File menu. The slot number ties the parts together: it forms the INI key, the index into paths_
 * and the offset from FileReload1, so a file must keep its slot for as long as a menu shows it.
 */
#include "shell/file_history.h"

#include <algorithm>

#include "platform/system/file_system.h"
#include "resources/commands.h"

namespace kelm {
namespace {

constexpr std::string_view nextSlotKey = "MenuIndex";

std::string slotKey(int slot) {
    return "MenuFile:" + std::to_string(slot);
}

bool isUsed(const std::string& path) {
    return !path.empty();
}

bool isHistoryItemOrExit(const MenuItem& item) {
    return isBetween(item.command, Command::FileReload1, Command::FileReload9) ||
           item.command == Command::FileExit;
}

}  // namespace

void FileHistory::loadFileHistory(const IniFile& ini) {
    for (int slot = 0; slot < slotCount; ++slot) {
        paths_[slot] = ini.readString(historySection, slotKey(slot));
    }
    const int stored = ini.readInt(historySection, nextSlotKey, 0);
    // An index outside 1 to 8, or a history without any file, starts again at slot 0.
    nextSlot_ =
        std::ranges::any_of(paths_, isUsed) && stored > 0 && stored < slotCount ? stored : 0;
}

void FileHistory::saveFileHistory(IniFile& ini) const {
    for (int slot = 0; slot < slotCount; ++slot) {
        ini.writeString(historySection, slotKey(slot), paths_[slot]);
    }
    const auto used = static_cast<int>(std::ranges::count_if(paths_, isUsed));
    // Never beyond the number of used slots: an index of 5 with two files is written as 2.
    ini.writeInt(historySection, nextSlotKey, std::min(nextSlot_, used));
}

void FileHistory::addToFileHistory(std::string_view path) {
    const auto namesIt = [&](const std::string& kept) {
        return isUsed(kept) && isSameFile(kept, path);
    };
    if (std::ranges::any_of(paths_, namesIt)) return;
    paths_[nextSlot_] = path;
    // Slot 8 is followed by slot 0, so a tenth file takes the place of the first.
    nextSlot_ = (nextSlot_ + 1) % slotCount;
}

void FileHistory::rebuildMenu(Menu& fileMenu) const {
    std::vector<MenuItem>& items = fileMenu.items;
    const MenuItem exit = items.back();
    // This removes Exit along with the old items, which is why it was copied before. The menu must
    // end with Exit.
    items.erase(std::ranges::find_if(items, isHistoryItemOrExit), items.end());
    for (int slot = 0; slot < slotCount; ++slot) {
        if (isUsed(paths_[slot])) {
            items.push_back({Command::FileReload1 + slot, literalLabel(paths_[slot])});
        }
    }
    if (!items.back().isSeparator()) items.emplace_back();
    items.push_back(exit);
}

}  // namespace kelm
