#pragma once

#include "foundation/configuration.h"
#include "text/document.h"

namespace kelm {

/// Writes the backup of a changed document that is made while the editor runs, in the backup
/// directory beside the copies that endings left there. True when it was written.
bool writeRunningBackup(Document& document, Configuration& configuration);

}  // namespace kelm
