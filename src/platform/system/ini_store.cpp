/*
 * Keeps the text of an INI file in memory, records which keys were changed, and on flush sets just
 * those in a fresh reading of the file.
 */
#include "platform/system/ini_store.h"

#include <algorithm>

#include "platform/system/file_system.h"
#include "platform/system/replace_file.h"

namespace kelm {

// One reading serves both the text and the unreadable mark, so the two agree.
IniStore::IniStore(const std::string& path) : IniStore(path, readFile(path)) {}

IniStore::IniStore(std::string path, const std::optional<std::string>& contents)
    : path_(std::move(path)),
      unreadable_(!contents && !isFree(path_)),
      text_(contents.value_or("")) {}

IniStore::~IniStore() {
    flush();
}

std::optional<std::string> IniStore::read(std::string_view section, std::string_view key) const {
    return text_.value(section, key);
}

void IniStore::write(std::string_view section, std::string_view key, std::string_view value) {
    if (!text_.setValue(section, key, value)) return;
    Change change{std::string(section), std::string(key)};
    // A key is noted once however often it changes, as flush takes its latest value from the text.
    if (std::ranges::find(changes_, change) == changes_.end()) {
        changes_.push_back(std::move(change));
    }
}

bool IniStore::flush() {
    if (changes_.empty()) return true;
    const auto onDisk = readFile(path_);
    // The file is there but cannot be read, so replacing it would lose its contents.
    if (!onDisk && fileExists(path_)) return false;

    // If the file is gone, it is rebuilt from everything in memory.
    IniText merged(onDisk ? *onDisk : text_.contents());
    for (const auto& [section, key] : changes_) {
        merged.setValue(section, key, read(section, key).value_or(""));
    }
    const std::string contents = merged.contents();
    if (contents != onDisk && !replaceFile(path_, contents)) return false;
    changes_.clear();
    return true;
}

}  // namespace kelm
