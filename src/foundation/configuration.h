#pragma once

#include <string>
#include <string_view>

#include "foundation/beep.h"
#include "foundation/font_settings.h"
#include "foundation/ini_file.h"
#include "foundation/options.h"

namespace kelm {

enum class InstallDirectory { Help, Home, Backup, Configuration, Macros, Examples };

/// The options together with the home directory that keeps them, and the editor's font. It loads
/// itself when built and saves itself when destroyed.
class Configuration : public Options {
public:
    explicit Configuration(std::string_view homeDirectory);
    ~Configuration();
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    void load();

    /// False when the INI file could not be written.
    bool save();

    IniFile& iniFile() { return iniFile_; }

    /// Ends in a separator.
    std::string directory(InstallDirectory kind) const;

    /// The user's file filters, one after the other.
    std::string fileFilter() const;

    FontSettings& fontSettings() { return fontSettings_; }
    const LogicalFont& currentFont() const { return currentFont_; }

    /// Makes the editor's font anew from its settings.
    void createFonts();

    void restoreStartDirectory() const;

private:
    void createDirectories() const;

    std::string home_;
    IniFile iniFile_;
    Options stored_;
    FontSettings fontSettings_;
    LogicalFont currentFont_;
    SoundSwitch soundSwitch_{makeSound};
};

}  // namespace kelm
