/*
 * Numbers the controls of the macro and template dialogs and declares their layouts.
 */
#pragma once

#include "platform/controls/dialog_layout.h"

namespace kelm {

enum class MacroControl {
    Find = 100,
    Update = 120,
    MenuText = 171,
    Add = 200,
    Delete,
    Items = 3301,
    Path,
};

DialogLayout macroOptionsLayout(int maxMenuText);

// Counting on from the number above makes Delete 201 and Templates 223.
enum class TemplateControl {
    Update = 120,
    Add = 200,
    Delete,
    Name = 220,
    Expansion = 222,
    Templates,
};

DialogLayout templateOptionsLayout(int maxName, int maxExpansion);

}  // namespace kelm
