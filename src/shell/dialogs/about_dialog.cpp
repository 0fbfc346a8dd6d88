/*
 * Fills the about box from the shared product constants during construction, and centres it on its
 * owner when it opens.
 */
#include "shell/dialogs/about_dialog.h"

#include "foundation/message_buffer.h"
#include "platform/window/placement.h"
#include "resources/pictures.h"

namespace kelm {
namespace {

constexpr Color iconKeyColor{255, 0, 255};
constexpr Color pictureKeyColor{255, 255, 255};
constexpr int iconScale = 2;

}  // namespace

AboutDialog::AboutDialog(Window& owner)
    : Dialog(owner, aboutLayout()),
      icon_(*this, AboutControl::Icon, programIcon(), iconKeyColor, iconScale, {.shadow = true}),
      picture_(*this, AboutControl::Picture, aboutPicture(), pictureKeyColor) {
    product_.setText(productName);
    // The version is an argument of the message, so the wording around it stays in the string
    // table.
    version_.setText(message(Text::VersionLine, productVersion));
}

void AboutDialog::onOpen() {
    centreOnOwner(*this, owner());
}

}  // namespace kelm
