/*
 * Describes the About box: the icon and the picture stand on either side of the product, version
 * and maker, with the OK button in a row beneath.
 */
#include "resources/dialogs/about_dialogs.h"

#include "resources/texts.h"

namespace kelm {

DialogLayout aboutLayout() {
    using namespace layout;
    return {
        "About Kelm",
        column({
            row({picture(AboutControl::Icon),
                 column({centredText(AboutControl::Product, 24), centredText(AboutControl::Version),
                         row({stretch(), label(productMaker), stretch()})}),
                 picture(AboutControl::Picture)}),
            row({stretch(), okButton(), stretch()}),
        })};
}

}  // namespace kelm
