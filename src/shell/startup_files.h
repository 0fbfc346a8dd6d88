#pragma once

#include <string>
#include <vector>

#include "foundation/ini_file.h"
#include "shell/file_at_line.h"

namespace kelm {

/// The documents that were open when the editor ended, kept in the INI file for its next start.
class StartupFiles {
public:
    static constexpr int slotCount = 100;

    explicit StartupFiles(IniFile& ini) : ini_(ini) {}

    /// Takes them out of the INI file, the one that was added first coming last.
    std::vector<FileAtLine> take();

    /// Once the slots are used up, further files are not remembered.
    void addStartupFile(const FileAtLine& file);

private:
    IniFile& ini_;
    std::vector<std::string> paths_;  ///< By slot.
};

}  // namespace kelm
