#pragma once

#include "platform/controls/controls.h"
#include "resources/dialogs/about_dialogs.h"
#include "ui/dialogs/pictures.h"

namespace kelm {

/// Shows the program's name and version. It has no help topic, and always opens in the middle.
class AboutDialog : public Dialog {
public:
    explicit AboutDialog(Window& owner);

private:
    void onOpen() override;

    Label product_{*this, AboutControl::Product};
    Label version_{*this, AboutControl::Version};
    IconPicture icon_;
    BitmapPicture picture_;
};

}  // namespace kelm
