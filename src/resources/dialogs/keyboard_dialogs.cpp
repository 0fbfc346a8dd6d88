/*
 * Describes the dialog that manages keymaps and the one that binds keys to functions within a
 * keymap. Controls are tied to their enumerators, by which other code can address them, and not to
 * their place in the layout.
 */
#include "resources/dialogs/keyboard_dialogs.h"

namespace kelm {

using namespace layout;

// There is no OK button here: Apply is the default one. The current keymap is shown as output
// only, while a new name is typed into an edit limited to 8 characters.
DialogLayout keyboardOptionsLayout() {
    using enum KeyboardControl;
    return {"Keyboard Options",
            row({
                column({
                    form({{"Current Keymap:", output(CurrentName)},
                          {"Ne&w Keymap:", edit(NewName, {.limit = 8, .hostText = true})}}),
                    label("Definded &Keymaps"),
                    listBox(Keymaps, {.rows = 10, .hostText = true}),
                }),
                column({pushButton(New, "&New"), pushButton(Edit, "&Edit"),
                        pushButton(Delete, "&Delete"), pushButton(Import, "&Import"),
                        pushButton(Export, "E&xport"), defaultButton(Apply, "&Apply"),
                        cancelButton(), helpButton(), stretch()}),
            })};
}

// The caller supplies the caption, so one layout can serve under several titles. The parameter is
// moved from, and must not be read after the return statement has used it.
DialogLayout keyBindingLayout(std::string caption) {
    using enum BindingControl;
    return {
        std::move(caption),
        row({
            column({
                checkBox(CuaMarking, "&Allow CUA marking"),
                form({{"&Prefix Key:", dropDownList(PrefixKey, {.width = 16, .hostText = true})},
                      {"&Key Code:", dropDownList(KeyCode, {.width = 16})}}),
                group("&Extended Code:", {checkBox(Shift, "Shift"), checkBox(Control, "Control"),
                                          checkBox(Alt, "Alt")}),
                stretch(),
            }),
            column({label("&Functions Available:"),
                    listBox(Functions, {.width = 28, .rows = 14, .sorted = true})}),
            column({okButton("&Update"), pushButton(Remove, "&Remove"), cancelButton(),
                    helpButton(), stretch()}),
        })};
}

}  // namespace kelm
