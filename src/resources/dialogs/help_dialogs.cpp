/*
 * Describes the dialogs for looking up a keyword in the help and for choosing the installed help
 * files. Each function builds a fresh layout from its caption and nested rows and columns, and
 * keeps no state.
 */
#include "resources/dialogs/help_dialogs.h"

namespace kelm {

using namespace layout;

DialogLayout quickHelpLayout() {
    using enum QuickHelpControl;
    return {"Quick Help",
            row({
                column({
                    form({{"&Keyword:", comboBox(Keyword, {.width = 36, .limit = 60})}}),
                    label("&Found in:"),
                    listBox(Hits, {.hostText = true}),
                }),
                column({okButton(), cancelButton(), helpButton(), stretch()}),
            })};
}

// Borrows the whole content of Quick Help, so both dialogs share the numbers in
// `QuickHelpControl`, and a control added there appears here too. Only the caption differs.
DialogLayout quickSearchLayout() {
    return {"Quick Search", quickHelpLayout().content};
}

DialogLayout quickConfigurationLayout() {
    using enum QuickConfigControl;
    // One style for both lists keeps the available and the installed files at the same width and
    // number of rows.
    constexpr FieldStyle files{.width = 26, .rows = 12, .hostText = true};
    return {"Quick Configuration",
            column({
                form({{"Directory:", output(Directory)}}),
                row({
                    column({label("Help &Files:"), listBox(Available, files)}),
                    column({stretch(), pushButton(Add, "&Add"), pushButton(Remove, "&Remove"),
                            stretch()}),
                    column({label("&Installed Help Files:"), listBox(Installed, files)}),
                }),
                label("Open " + std::string(programDirectoryEntry) +
                      " to find this program's own manual."),
                row({stretch(), okButton(), cancelButton(), helpButton()}),
            })};
}

}  // namespace kelm
