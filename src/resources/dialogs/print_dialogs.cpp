/*
 * Describes the notice shown while printing: lines for the title, device and port, and a Cancel
 * button as the only one.
 */
#include "resources/dialogs/print_dialogs.h"

namespace kelm {

DialogLayout printAbortLayout() {
    using namespace layout;
    // One width for the three lines, whose texts differ in length, keeps them aligned.
    constexpr int width = 44;
    return {"Print",
            column({
                group("", {row({stretch(), label("Printing"), stretch()}),
                           centredText(PrintAbortControl::Title, width),
                           centredText(PrintAbortControl::Device, width),
                           centredText(PrintAbortControl::Port, width)}),
                row({stretch(), defaultButton(StandardControl::Cancel, "Cancel"), stretch()}),
            })};
}

}  // namespace kelm
