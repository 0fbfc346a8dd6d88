/*
 * Runs a keyword search from a dialog and lists its hits, with OK serving both to search again and
 * to accept. Keyword and hits are read from the search passed in, so the dialog opens on whatever
 * that already holds.
 */
#include "help/quick_help_dialog.h"

namespace kelm {

QuickHelpDialog::QuickHelpDialog(DialogContext context, HelpIndexSearch& search,
                                 const DialogLayout& layout)
    : DialogBase(std::move(context), layout, DialogNumber::QuickHelp), search_(search) {
    keyword_.setText(search.keyword());
    keyword_.onChange = [this] { ok_.setEnabled(!keyword_.isEmpty()); };
    // Text set by the program raises no event, so this call gives OK its first state.
    keyword_.onChange();
    hits_.onDoubleClick = [this] { onOk(); };
    showHits();
}

void QuickHelpDialog::onOk() {
    const std::string keyword = keyword_.text();
    if (keyword.empty()) {
        reporter().refuse(message(Text::NoKeyword));
    } else if (keyword != search_.keyword() || !hits_.selection()) {
        search_.search(keyword);
        showHits();
    } else {
        search_.choose(*hits_.selection());
        end(true);
    }
}

void QuickHelpDialog::showHits() {
    hits_.clear();
    for (const HelpHit& hit : search_.hits()) {
        hits_.add(hit.title);
    }
    hits_.select(0);
    if (search_.hits().empty()) {
        focusKeyword();
    } else {
        hits_.focus();
    }
}

QuickSearchDialog::QuickSearchDialog(DialogContext context, HelpIndexSearch& search)
    : QuickHelpDialog(std::move(context), search, quickSearchLayout()) {
    focusKeyword();
}

}  // namespace kelm
