/*
 * Beeps before showing the text through the derived class's `showMessage`.
 */
#include "foundation/reporter.h"

#include "foundation/beep.h"

namespace kelm {

void Reporter::report(Beep kind, std::string_view text, Clearing clearing) {
    beep(kind);
    showMessage(text, clearing);
}

}  // namespace kelm
