#pragma once

#include "platform/controls/dialog_layout.h"

namespace kelm {

enum class QuickHelpControl { Keyword = 190, Hits = 191 };
enum class QuickConfigControl {
    Installed = 191,
    Add = 200,
    Remove = 201,
    Available = 202,
    Directory = 203,
};

/// The entry of the directory listing that leads to the editor's own help file.
inline constexpr std::string_view programDirectoryEntry = "[-Kelm-]";

DialogLayout quickHelpLayout();
DialogLayout quickSearchLayout();
DialogLayout quickConfigurationLayout();

}  // namespace kelm
