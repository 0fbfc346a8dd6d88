#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/ini_file.h"
#include "platform/window/menu.h"

namespace kelm {

inline constexpr std::string_view historySection = "History";

/// The files closed last, in a ring of slots, each with its item in the File menu.
class FileHistory {
public:
    static constexpr int slotCount = 9;

    void loadFileHistory(const IniFile& ini);
    void saveFileHistory(IniFile& ini) const;

    /// A file that is there already keeps its slot.
    void addToFileHistory(std::string_view path);

    /// Empty for a slot that is not in use.
    const std::string& path(int slot) const { return paths_[slot]; }

    /// Puts the items and a separator before Exit, in place of those that were there.
    void rebuildMenu(Menu& fileMenu) const;

private:
    std::array<std::string, slotCount> paths_;
    int nextSlot_ = 0;
};

}  // namespace kelm
