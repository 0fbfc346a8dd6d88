#include "resources/dialogs/about_dialogs.h"

#include "resources/texts.h"

namespace kelm {

DialogLayout aboutLayout() {
    using namespace layout;
    return {"About Kelm",
            column({
                row({stretch(), picture(AboutControl::Picture), stretch()}),
                row({picture(AboutControl::Icon),
                     column({stretch(), output(AboutControl::Product),
                             output(AboutControl::Version), label(productMaker), stretch()})}),
                row({stretch(), okButton(), stretch()}),
            })};
}

}  // namespace kelm
