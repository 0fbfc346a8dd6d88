#pragma once

#include "platform/controls/picture.h"

namespace kelm {

struct PictureOptions {
    bool frame = false;
    bool shadow = false;
};

/// Shows an enlarged icon. The dialog shows through its key colour.
class IconPicture : public Picture {
public:
    IconPicture(Dialog& dialog, ControlId id, Xpm icon, Color keyColor, int scale,
                PictureOptions options = {});
};

/// Shows a bitmap at its own size. The dialog shows through its key colour.
class BitmapPicture : public Picture {
public:
    BitmapPicture(Dialog& dialog, ControlId id, Xpm bitmap, Color keyColor,
                  PictureOptions options = {});
};

}  // namespace kelm
