/*
 * Loads the options and the font from an INI file in the home directory, and writes the options
 * back on destruction. The constructor takes the font settings first, builds the font from them,
 * then loads the options and makes the subdirectories. stored_ keeps the options as last read or
 * written, and saving hands it to the writer beside the current ones.
 */
#include "foundation/configuration.h"

#include "foundation/option_keys.h"
#include "platform/system/file_system.h"
#include "platform/system/home.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

struct Subdirectory {
    InstallDirectory kind;
    std::string_view name;
};

constexpr Subdirectory subdirectories[] = {
    {InstallDirectory::Backup, "kbackup"},        {InstallDirectory::Help, "kHelp"},
    {InstallDirectory::Configuration, "kConfig"}, {InstallDirectory::Macros, "kMacros"},
    {InstallDirectory::Examples, "kExample"},
};

}  // namespace

// iniFile_ is built from home_, which works because home_ is declared before it.
Configuration::Configuration(std::string_view homeDirectory)
    : home_(absolutePath(homeDirectory)), iniFile_(iniPathIn(home_)) {
    fontSettings_.load(iniFile_);
    createFonts();
    load();
    createDirectories();
}

Configuration::~Configuration() {
    save();
}

void Configuration::load() {
    stored_ = readOptions(iniFile_);
    Options::operator=(stored_);
}

bool Configuration::save() {
    // Taken before the options are written, so that restoreStartDirectory can go back there after
    // a later load.
    lastDirectoryUsed = currentDirectory();
    writeOptions(*this, stored_, iniFile_);
    stored_ = *this;
    return iniFile_.flush();
}

std::string Configuration::directory(InstallDirectory kind) const {
    for (const Subdirectory& entry : subdirectories) {
        if (entry.kind == kind) return joinPath(home_, entry.name) + pathSeparator;
    }
    // Home has no entry in the table and ends up here.
    return joinPath(home_, "");
}

std::string Configuration::fileFilter() const {
    std::string joined;
    for (const std::string& filter : filters) {
        joined += filter;
    }
    return joined;
}

void Configuration::createFonts() {
    currentFont_ = LogicalFont(fontSettings_.logFont);
}

void Configuration::restoreStartDirectory() const {
    if (restoreDirectory && !lastDirectoryUsed.empty()) changeDirectory(lastDirectoryUsed);
}

/// Whoever uses a directory that could not be made reports that.
void Configuration::createDirectories() const {
    for (const Subdirectory& entry : subdirectories) {
        makeDirectory(joinPath(home_, entry.name));
    }
}

}  // namespace kelm
