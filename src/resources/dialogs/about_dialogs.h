/*
 * Numbers the controls of the About box, Version following Product as 211, and declares its
 * layout.
 */
#pragma once

#include "platform/controls/dialog_layout.h"

namespace kelm {

enum class AboutControl { Picture = 50, Icon = 91, Product = 210, Version };

DialogLayout aboutLayout();

}  // namespace kelm
