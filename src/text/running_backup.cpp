#include "text/running_backup.h"

#include "foundation/ending_copies.h"

namespace kelm {

bool writeRunningBackup(Document& document, Configuration& configuration) {
    const std::string directory = configuration.directory(InstallDirectory::Backup);
    // A new document has no such backup; only an ending copies it.
    const std::string name =
        document.hasFileName()
            ? runningBackupName(configuration.iniFile(), directory, document.shortName())
            : std::string();
    return document.writeBackup(directory, name);
}

}  // namespace kelm
