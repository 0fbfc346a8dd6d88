#pragma once

#include <string>

#include "view/mdi_child_base.h"

namespace kelm {

/// A window to print, and the name that the user knows it by.
struct PrintJob {
    MdiChildBase& window;
    std::string title;
    bool selectionOnly = false;  ///< What the Print dialog proposes.
};

}  // namespace kelm
