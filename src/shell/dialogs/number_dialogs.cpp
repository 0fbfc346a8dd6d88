/*
 * Shares one number edit among several small dialogs. The base class fills and selects the edit
 * and ties the OK button to it; the two "go to" dialogs start from the number kept in the ini
 * file, act on the pane that is active when OK is pressed, and then store the number for next
 * time. With no active pane, OK does nothing and the dialog stays open.
 */
#include "shell/dialogs/number_dialogs.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "view/edit_pane.h"

namespace kelm {
namespace {

/// Where a dialog's last number is kept.
struct IniEntry {
    std::string_view section;
    std::string_view key;
};

constexpr IniEntry lastLine{"Goto", "Line"};
constexpr IniEntry lastBookmark{"Bookmark", "Number"};

// Takes the context as a parameter because it is called while the base class is still being
// constructed. Without an entry the edit starts empty.
std::string recall(const DialogContext& context, IniEntry entry) {
    return context.configuration.iniFile().readString(entry.section, entry.key, {}, numberLength);
}

void showCursorLine(EditPane& pane) {
    pane.centreCursorLine();
    pane.updateAfterEdit();
}

}  // namespace

NumberDialog::NumberDialog(const DialogContext& context, const DialogLayout& layout,
                           DialogNumber number, std::string_view initialText)
    : DialogBase(context, layout, number) {
    edit_.setText(initialText);
    edit_.onChange = [this] { ok_.setEnabled(!edit_.isEmpty()); };
    // Run by hand because the handler was set after the text; an empty start thus disables OK at
    // once.
    edit_.onChange();
    selectText();
}

int NumberDialog::number() const {
    return leadingNumber(text());
}

RepeatedPlaybackDialog::RepeatedPlaybackDialog(const DialogContext& context, int repeatCount)
    : NumberDialog(context, repeatedPlaybackLayout(), DialogNumber::RepeatedPlayback,
                   std::to_string(repeatCount)) {}

GotoLineDialog::GotoLineDialog(const DialogContext& context, ActivePane activePane)
    : NumberDialog(context, gotoLineLayout(), DialogNumber::GotoLine, recall(context, lastLine)),
      activePane_(std::move(activePane)) {}

void GotoLineDialog::onOk() {
    EditPane* pane = activePane_();
    if (!pane) return;

    Document& document = pane->document();
    // Brings the number into the document: of 120 lines, 500 becomes 120 and 0 becomes 1. The
    // outer max gives 1 even for a line count of 0.
    const int line = std::max(std::min(number(), document.lineCount()), 1);
    // The user counts lines from 1, moveToLine from 0.
    document.moveToLine(line - 1);
    // Stores the adjusted line, not the typed one.
    configuration().iniFile().writeInt(lastLine.section, lastLine.key, line);
    showCursorLine(*pane);
    end(true);
}

GotoBookmarkDialog::GotoBookmarkDialog(const DialogContext& context, ActivePane activePane)
    : NumberDialog(context, gotoBookmarkLayout(), DialogNumber::GotoBookmark,
                   recall(context, lastBookmark)),
      activePane_(std::move(activePane)) {}

void GotoBookmarkDialog::onOk() {
    EditPane* pane = activePane_();
    if (!pane) return;

    const BookmarkResult result = pane->document().gotoBookmark(number());
    // A failure keeps the dialog open with the text selected for retyping, and leaves the stored
    // number unchanged.
    if (result != BookmarkResult::Done) {
        const bool badNumber = result == BookmarkResult::BadNumber;
        reporter().refuse(message(badNumber ? Text::BadBookmarkNumber : Text::BookmarkNotSet));
        selectText();
        return;
    }
    configuration().iniFile().writeString(lastBookmark.section, lastBookmark.key, text());
    showCursorLine(*pane);
    reporter().inform(message(Text::AtBookmark, std::to_string(number())));
    end(true);
}

}  // namespace kelm
