/*
 * Numbers the three changing lines of the print notice and declares its layout.
 */
#pragma once

#include "platform/controls/dialog_layout.h"

namespace kelm {

enum class PrintAbortControl { Title = 231, Device, Port };

DialogLayout printAbortLayout();

}  // namespace kelm
