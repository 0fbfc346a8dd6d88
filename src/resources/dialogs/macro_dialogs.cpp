/*
 * Describes the dialogs that edit the macro menu and the templates. The limits on what can be
 * typed come in as parameters, so they are decided by the caller. Both control enums have an Add,
 * an Update and a Delete, so each is opened inside its own function; at namespace scope those
 * names would be ambiguous.
 */
#include "resources/dialogs/macro_dialogs.h"

namespace kelm {

using namespace layout;

DialogLayout macroOptionsLayout(int maxMenuText) {
    using enum MacroControl;
    // Not constexpr like other field styles but still fixed: the path can be shown in the edit,
    // not typed into it.
    const FieldStyle path{.width = 44, .hostText = true, .readOnly = true};
    return {"Macro Options",
            row({
                column({
                    form({{"Macro &Name:", edit(Path, path)},
                          {"&Menu Text:", edit(MenuText, {.limit = maxMenuText})}}),
                    label("Menu &Items:"),
                    listBox(Items),
                }),
                column({pushButton(Find, "&Find..."), defaultButton(Add, "&Add"),
                        pushButton(Update, "&Update"), pushButton(Delete, "&Delete"),
                        cancelButton(), helpButton(), stretch()}),
            })};
}

// The tab stop of the list is derived from `maxName` and moves with it: a limit of 8 puts it at
// 16. Add is the default button although there is an OK button too.
DialogLayout templateOptionsLayout(int maxName, int maxExpansion) {
    using enum TemplateControl;
    return {"Template Options",
            row({
                column({
                    form({{"&Template:", edit(Name, {.limit = maxName})},
                          {"&Expansion:", edit(Expansion, {.width = 48, .limit = maxExpansion})}}),
                    label("&List of Templates:"),
                    listBox(Templates, {.rows = 10, .sorted = true, .tabStop = 2 * maxName}),
                }),
                column({defaultButton(Add, "&Add"), pushButton(Delete, "&Delete"),
                        pushButton(Update, "&Update"), okButton(), cancelButton(), helpButton(),
                        stretch()}),
            })};
}

}  // namespace kelm
