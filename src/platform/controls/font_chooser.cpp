#include <QFontDialog>
#include <QFontInfo>

#include "platform/controls/common_dialogs.h"
#include "platform/controls/widgets/modal.h"
#include "platform/graphics/font_peer.h"
#include "platform/window/window_peer.h"

namespace kelm {

std::optional<FontChoice> chooseFixedFont(const CommonDialogHooks& hooks,
                                          const FontDescription& initial) {
    // The dialog lists real faces and point sizes, so it is given what the wish has come to.
    QFont font = toQt(initial);
    const QFontInfo actual(font);
    font.setFamilies({actual.family()});
    font.setPointSize(actual.pointSize());

    QFontDialog dialog(widgetOf(&hooks.owner));
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::MonospacedFonts);
    dialog.setWindowTitle("Font");
    dialog.setCurrentFont(font);
    if (!runCommonDialog(dialog, hooks)) return std::nullopt;

    const QFont chosen = dialog.selectedFont();
    return FontChoice{fromQt(chosen), qRound(chosen.pointSizeF() * 10)};
}

}  // namespace kelm
