/*
 * Describes the dialogs for colors, for the list of file extensions, and for the syntax settings
 * of one extension. The last comes in two forms, for a new extension and for an existing one,
 * which share `extensionContent`. Two of the control enums used here have an Extension, a
 * Description and a Delete, so they are opened inside the functions and not for the whole file.
 */
#include "resources/dialogs/syntax_dialogs.h"

namespace kelm {

using namespace layout;

namespace {

// The extension itself is output only; in this content it can be seen but not changed. Every call
// builds a new item, so the two dialogs that use it share no state.
LayoutItem extensionContent() {
    using enum ExtensionControl;
    // For marks of exactly one character, such as # or a quote.
    constexpr FieldStyle character{.width = 3, .limit = 1};
    constexpr FieldStyle token{.width = 3, .limit = 2};
    return row({
        column({
            form({
                {"Extension:", output(Extension, 5)},
                {"Descriptio&n:", edit(Description, {.width = 36, .limit = 35})},
                {"Deli&miters:", edit(Delimiters, {.width = 36, .limit = 60})},
            }),
            row({
                group("Characters", {form({
                                        {"&Preprocessor:", edit(Preprocessor, character)},
                                        {"St&ring:", edit(String, character)},
                                        {"&Literal:", edit(Literal, character)},
                                    })}),
                group("Comments", {form({
                                      {"&Line Comment:", edit(LineComment, token)},
                                      {"Comment &Start:", edit(CommentStart, token)},
                                      {"Comment &End:", edit(CommentEnd, token)},
                                  })}),
            }),
            row({
                column({
                    label("&Keyword:"),
                    edit(Keyword, {.limit = 20}),
                    label("Lis&t of Keywords:"),
                    listBox(Keywords, {.sorted = true}),
                }),
                column({
                    stretch(),
                    pushButton(Add, "&Add"),
                    pushButton(Delete, "&Delete"),
                    pushButton(Update, "&Update"),
                    pushButton(Import, "&Import"),
                }),
            }),
        }),
        column({okButton(), cancelButton(), helpButton(), stretch()}),
    });
}

}  // namespace

// The groups and the colors stand side by side in lists of 16 rows each, which keeps the two
// columns level.
DialogLayout colorOptionsLayout() {
    using enum ColorControl;
    return {"Color Options",
            row({
                column({
                    form({{"&Preset Colors:", dropDownList(Presets)}}),
                    row({
                        column({label("Syntax &Groups:"), listBox(Groups, {.rows = 16})}),
                        column({label("C&olors:"), listBox(Colors, {.rows = 16})}),
                    }),
                }),
                column({okButton("&Update"), cancelButton(), helpButton(), stretch()}),
            })};
}

// The extension is typed here, in capitals and with at most 3 characters. The description under
// the list is output only; changing it takes the dialog behind Edit.
DialogLayout extensionOptionsLayout() {
    using enum ExtensionOptionsControl;
    return {"Extension Options",
            row({
                column({
                    form({{"E&xtension:",
                           edit(Extension, {.width = 6, .limit = 3, .upperCase = true})}}),
                    label("&List of Extensions:"),
                    listBox(Extensions, {.sorted = true}),
                    output(Description, 35),
                }),
                column({
                    pushButton(New, "&New..."),
                    pushButton(Edit, "&Edit..."),
                    pushButton(Delete, "&Delete"),
                    stretch(),
                    okButton(),
                    cancelButton(),
                    helpButton(),
                }),
            })};
}

// Has the same controls and numbers as `editExtensionLayout`. Only the caption tells them apart,
// so code that handles both must know by other means which one is open.
DialogLayout newExtensionLayout() {
    return {"New Extension", extensionContent()};
}

DialogLayout editExtensionLayout() {
    return {"Edit Extension", extensionContent()};
}

}  // namespace kelm
