/*
 * Hands files from one session to the next through numbered INI entries. Taking empties the
 * entries, and adding fills them again from slot 0, so take has to come before the first add.
 */
#include "shell/startup_files.h"

#include <algorithm>

#include "platform/system/file_system.h"
#include "shell/file_history.h"

namespace kelm {
namespace {

std::string slotKey(int slot) {
    return "StartupFile:" + std::to_string(slot);
}

}  // namespace

std::vector<FileAtLine> StartupFiles::take() {
    std::vector<FileAtLine> files;
    for (int slot = slotCount - 1; slot >= 0; --slot) {
        const std::string text = ini_.readString(historySection, slotKey(slot));
        if (text.empty()) continue;
        files.push_back(FileAtLine::parse(text));
        ini_.writeString(historySection, slotKey(slot), {});
    }
    return files;
}

void StartupFiles::addStartupFile(const FileAtLine& file) {
    const auto namesIt = [&](const std::string& kept) { return isSameFile(kept, file.path); };
    // A file not yet listed gets the index one past the end, which is the next free slot: with
    // three paths kept, that is 3. A known file gets its old slot, so its line is updated even
    // when all slots are used.
    const auto slot = std::ranges::find_if(paths_, namesIt) - paths_.begin();
    if (slot == slotCount) return;
    if (slot == std::ssize(paths_)) paths_.push_back(file.path);
    ini_.writeString(historySection, slotKey(static_cast<int>(slot)), file.text());
}

}  // namespace kelm
