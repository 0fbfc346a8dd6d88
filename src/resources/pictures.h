#pragma once

#include "platform/graphics/image.h"

namespace kelm {

/// Twenty pictures side by side, on the key colour.
Xpm toolBarStrip();
inline constexpr Size toolBarPictureSize{18, 18};
inline constexpr Color toolBarKeyColor{192, 192, 192};

/// 32 by 32 pixels. The icons and the About picture carry their own transparency.
Xpm programIcon();
Xpm documentIcon();

/// The program's icon drawn again at 16 and at 24 pixels: scaled down, it loses its lines.
Xpm smallProgramIcon();
Xpm mediumProgramIcon();

Xpm aboutPicture();

}  // namespace kelm
