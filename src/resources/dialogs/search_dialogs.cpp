/*
 * Describes Find and Replace, and the small dialogs that ask for one number. Find and Replace
 * share helpers for the search text, the options and the default button, so the same control
 * numbers serve in both. The number dialogs differ only in their words and in how many digits they
 * accept, and all go through `numberLayout`.
 */
#include "resources/dialogs/search_dialogs.h"

namespace kelm {
namespace {

using namespace layout;
using enum FindControl;

// Applies to the search text and its replacement alike, so neither can be longer than 80
// characters.
constexpr FieldStyle searchText{.width = 36, .limit = 80};

Field findWhat() {
    return {"Fi&nd What:", comboBox(FindWhat, searchText)};
}

LayoutItem searchOptions() {
    return row({
        group("Options",
              {checkBox(WholeWord, "Match &Whole Word Only"), checkBox(MatchCase, "Match Ca&se"),
               checkBox(RegularExpression, "Regular E&xpression")}),
        group("Direction", {radioButton(SearchUp, "Search &Up"),
                            radioButton(SearchDown, "Search &Down"), stretch()}),
    });
}

LayoutItem findNextButton() {
    return defaultButton(FindNext, "&Find Next");
}

// Limiting the digits also limits the value. The usual nine allow at most 999,999,999, which fits
// a 32-bit int, whereas ten could exceed its 2,147,483,647.
DialogLayout numberLayout(std::string caption, std::string_view prompt, std::string_view action,
                          int digits = numberLength) {
    const FieldStyle number{.width = 10, .limit = digits, .digitsOnly = true};
    return {std::move(caption), column({
                                    form({{prompt, edit(NumberControl::Number, number)}}),
                                    row({okButton(action), cancelButton(), helpButton()}),
                                })};
}

}  // namespace

DialogLayout findLayout() {
    return {"Find", row({
                        column({form({findWhat()}), searchOptions()}),
                        column({findNextButton(), cancelButton(), helpButton(), stretch()}),
                    })};
}

// Find Next remains the default button here, so replacing takes a deliberate choice of its own
// button.
DialogLayout replaceLayout() {
    const Field replaceWith{"Re&place With:", comboBox(ReplaceWith, searchText)};
    return {"Replace", row({
                           column({form({findWhat(), replaceWith}), searchOptions(),
                                   checkBox(ReplaceAll, "Replace &All")}),
                           column({findNextButton(), pushButton(Replace, "&Replace"),
                                   cancelButton(), helpButton(), stretch()}),
                       })};
}

DialogLayout gotoLineLayout() {
    return numberLayout("Goto Line", "&Line Number:", "&Goto");
}

DialogLayout gotoBookmarkLayout() {
    return numberLayout("Goto Bookmark", "&Bookmark Number:", "&Goto");
}

DialogLayout repeatedPlaybackLayout() {
    // A playback cannot be stopped, so a slip of the finger must not make it last for days.
    constexpr int digits = 5;
    // Five digits allow at most 99,999 repeats.
    return numberLayout("Repeated Playback", "&Repeat Count:", "&Play", digits);
}

}  // namespace kelm
