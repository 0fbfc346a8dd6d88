/*
 * Edits the syntax profile of one file extension. The controls are filled from the profile once,
 * and all changes stay in them until OK writes everything back, so closing the dialog another way
 * leaves the profile as it was. Keyword changes made by adding, deleting, updating or importing
 * end in one common step that clears the input field, enables OK and refreshes the other buttons.
 * The two derived dialogs differ in layout and starting state.
 */
#include "syntax/extension_dialog.h"

#include <algorithm>

#include "foundation/directory_guard.h"
#include "syntax/keyword_file.h"
#include "ui/dialogs/file_dialog.h"

namespace kelm {
namespace {

constexpr std::string_view importTitle = "Keyword Definition File";
constexpr std::string_view importFilter = "Text Files (*.txt)|*.txt|All Files (*.*)   |*.*  |";

// A null character stands for "none" and shows as an empty field; characterIn turns it back.
void showCharacter(Edit& edit, char character) {
    edit.setText(std::string(character == '\0' ? 0 : 1, character));
}

char characterIn(const Edit& edit) {
    // The emptiness test comes first because front() must not be called on an empty string.
    return edit.isEmpty() ? '\0' : edit.text().front();
}

}  // namespace

ExtensionDialog::ExtensionDialog(DialogContext context, const DialogLayout& layout,
                                 DialogNumber number, ExtensionProfile& profile)
    : DialogBase(std::move(context), layout, number), profile_(profile) {
    for (Edit* edit : {&description_, &delimiters_, &preprocessor_, &quote_, &escape_,
                       &lineComment_, &commentStart_, &commentEnd_}) {
        edit->onChange = [this] { ok_.setEnabled(true); };
    }
    // Kept out of the loop above because this field also decides whether Add and Update are
    // enabled.
    keyword_.onChange = [this] { enableButtons(); };
    keywords_.onSelect = [this] { onKeywordSelected(); };
    // One handler serves both the Delete key in the list and the Delete button.
    keywords_.onDeleteKey = delete_.onClick = [this] { onDelete(); };
    add_.onClick = [this] { onAdd(); };
    update_.onClick = [this] { onUpdate(); };
    import_.onClick = [this] { onImport(); };
    // Comes last, when the handlers are in place and the members of this class are all built.
    fillControls();
}

void ExtensionDialog::onOk() {
    storeFields();
    end(true);
}

void ExtensionDialog::fillControls() {
    extension_.setText(profile_.extension());
    description_.setText(profile_.description());
    delimiters_.setText(profile_.delimiters());
    showCharacter(preprocessor_, profile_.preprocessorChar);
    showCharacter(quote_, profile_.quoteChar);
    showCharacter(escape_, profile_.escapeChar);
    lineComment_.setText(profile_.lineComment());
    commentStart_.setText(profile_.commentStart());
    commentEnd_.setText(profile_.commentEnd());
    for (const std::string& keyword : profile_.keywords()) {
        keywords_.add(keyword);
    }
    enableButtons();
}

void ExtensionDialog::storeFields() {
    profile_.setDescription(description_.text());
    profile_.setDelimiters(delimiters_.text());
    profile_.preprocessorChar = characterIn(preprocessor_);
    profile_.quoteChar = characterIn(quote_);
    profile_.escapeChar = characterIn(escape_);
    profile_.setLineComment(lineComment_.text());
    profile_.setCommentStart(commentStart_.text());
    profile_.setCommentEnd(commentEnd_.text());
    // The list replaces the profile's keywords as a whole. Text still in the input field is not
    // part of it until added.
    profile_.setKeywords(keywords_.items());
}

void ExtensionDialog::onKeywordSelected() {
    keyword_.setText(keywords_.selectedText().value_or(""));
    enableButtons();
}

void ExtensionDialog::onAdd() {
    const std::string keyword = keyword_.text();
    const std::optional<int> listed = keywords_.find(keyword);
    // A keyword already in the list is selected instead of being added twice.
    keywords_.select(listed ? *listed : keywords_.add(keyword));
    // The focus goes back to the input field, which keywordsChanged empties, so the next keyword
    // can be typed at once.
    keyword_.focus();
    keywordsChanged();
}

void ExtensionDialog::onDelete() {
    const std::optional<int> selection = keywords_.selection();
    if (!selection) return;
    keywords_.remove(*selection);
    // Selects the entry that moved into the gap, or the new last one. Removing index 2 of three
    // leaves two, and min(2, 1) selects 1; when the list becomes empty, the index passed is -1.
    keywords_.select(std::min(*selection, keywords_.count() - 1));
    keywordsChanged();
}

void ExtensionDialog::onUpdate() {
    // Replacing is removing and then adding. With "int" selected and "long" typed, "int" goes and
    // "long" is added, or just selected if it was listed already. Without a selection this is a
    // plain add.
    if (const auto selection = keywords_.selection()) keywords_.remove(*selection);
    onAdd();
}

void ExtensionDialog::onImport() {
    // Needs a name so that it lives until the method returns and thus covers the file dialog.
    const DirectoryGuard examples(configuration().directory(InstallDirectory::Examples));
    const auto path = OpenFileDialog(innerContext(), importTitle, importFilter).run();
    if (!path) return;
    const std::optional<KeywordTable> imported = readKeywordFile(*path);
    // Checked before the list is cleared, so a file that cannot be read leaves the present
    // keywords alone.
    if (!imported) {
        showError(message(Text::LoadFailed, *path));
        return;
    }
    // An import replaces the list; it does not merge with it.
    keywords_.clear();
    for (const std::string& keyword : *imported) {
        keywords_.add(keyword);
    }
    keywordsChanged();
}

void ExtensionDialog::keywordsChanged() {
    keyword_.clear();
    ok_.setEnabled(true);
    enableButtons();
}

void ExtensionDialog::enableButtons() {
    const bool hasKeyword = !keyword_.isEmpty();
    add_.setEnabled(hasKeyword);
    update_.setEnabled(hasKeyword);
    // Depends on the list and not on the input field, so whatever changes the selection has to
    // call this method again.
    delete_.setEnabled(keywords_.selection().has_value());
    // Only ever enables OK: emptying the field must not take back a change made elsewhere in the
    // dialog.
    if (hasKeyword) ok_.setEnabled(true);
}

NewExtensionDialog::NewExtensionDialog(DialogContext context, ExtensionProfile& profile)
    : ExtensionDialog(std::move(context), newExtensionLayout(), DialogNumber::NewExtension,
                      profile) {
    description_.focus();
}

EditExtensionDialog::EditExtensionDialog(DialogContext context, ExtensionProfile& profile)
    : ExtensionDialog(std::move(context), editExtensionLayout(), DialogNumber::EditExtension,
                      profile) {
    import_.setVisible(false);
    // Done after the base constructor has filled the controls, so OK starts disabled and becomes
    // available with the first change.
    ok_.setEnabled(false);
    keyword_.focus();
}

}  // namespace kelm
