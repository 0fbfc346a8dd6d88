/*
 * Copies the configuration into controls when the dialog is built and copies them back when it is
 * confirmed. Simple switches go through a table, while options with a number, a choice or a
 * dependency are handled one by one in both places. Nothing is stored before the confirmation has
 * passed its check, so cancelling leaves the options as they were.
 */
#include "shell/dialogs/editor_options_dialog.h"

#include <cstdlib>

#include "foundation/ascii.h"

namespace kelm {
namespace {

constexpr int maxTabSize = 9;

// A new on/off option with no side effects needs just a row here: the constructor makes its box
// and onOk stores it.
constexpr std::pair<EditorControl, bool Options::*> plainOptions[] = {
    {EditorControl::SearchInclude, &Options::searchInclude},
    {EditorControl::SmartIndent, &Options::smartIndent},
    {EditorControl::SmartBrace, &Options::smartBrace},
    {EditorControl::SmartTemplate, &Options::smartTemplate},
    {EditorControl::RestoreFiles, &Options::restoreFiles},
    {EditorControl::RestoreSize, &Options::restoreSize},
    {EditorControl::RestoreDirectory, &Options::restoreDirectory},
    {EditorControl::HasMargin, &Options::hasMargin},
    {EditorControl::ColumnPaste, &Options::briefCursor},
    {EditorControl::MultipleCopies, &Options::multipleCopies},
    {EditorControl::InsertAfterCursor, &Options::insertAfterCursor},
    {EditorControl::AllowAlt, &Options::allowAlt},
    {EditorControl::AllowControl, &Options::allowControl},
    {EditorControl::UnixRead, &Options::fileRead},
    {EditorControl::UnixWrite, &Options::fileWrite},
    {EditorControl::OemRead, &Options::oemRead},
    {EditorControl::OemWrite, &Options::oemWrite},
};

int numberIn(const Edit& edit) {
    // A negative reading counts as its size, so -4 becomes 4.
    return std::abs(leadingNumber(edit.text()));
}

}  // namespace

// The reference is bound to the field in the configuration, which must outlive the box. It is read
// here and written in onOk, not on a click.
EditorOptionsDialog::OptionBox::OptionBox(Dialog& dialog, ControlId id, bool& option)
    : CheckBox(dialog, id), option(option) {
    setChecked(option);
}

EditorOptionsDialog::EditorOptionsDialog(DialogContext context)
    : DialogBase(std::move(context), editorOptionsLayout(), DialogNumber::EditorOptions) {
    Options& options = configuration();
    for (const auto& [id, option] : plainOptions) {
        optionBoxes_.emplace_back(*this, id, options.*option);
    }
    displayMode_.setValue(options.displayMode);
    braceMode_.setValue(options.smartBraceMode);
    // The box asks the opposite of the option, so it is inverted here and again in onOk.
    tabsAsSpaces_.setChecked(!options.useTabs);
    tabSize_.setText(std::to_string(options.tabSize));
    lineWrap_.setChecked(options.lineWrap);
    wrapColumn_.setText(std::to_string(options.wrapColumn));
    autoBackup_.setChecked(options.autoBackup);
    backupInterval_.setText(std::to_string(options.backupInterval));
    searchPath_.setText(options.defaultSearchPath);

    lineWrap_.onClick = autoBackup_.onClick = [this] { enableEdits(); };
    // Called once by hand so that the edits match the boxes before the first click.
    enableEdits();
    tabSize_.focusAndSelect();
}

void EditorOptionsDialog::enableEdits() {
    wrapColumn_.setEnabled(lineWrap_.isChecked());
    backupInterval_.setEnabled(autoBackup_.isChecked());
}

void EditorOptionsDialog::onOk() {
    Options& options = configuration();
    const int tabSize = numberIn(tabSize_);
    // Checked before the first store, so a refusal changes no option. Sizes 1 to 9 pass; for 0 or
    // 12 the stored size is put back and the dialog stays open.
    if (tabSize < 1 || tabSize > maxTabSize) {
        reporter().refuse(message(Text::BadTabSize));
        tabSize_.setText(std::to_string(options.tabSize));
        tabSize_.focusAndSelect();
        return;
    }

    for (OptionBox& box : optionBoxes_) {
        box.option = box.isChecked();
    }
    options.displayMode = displayMode_.value();
    options.smartBraceMode = braceMode_.value();
    options.useTabs = !tabsAsSpaces_.isChecked();
    options.tabSize = tabSize;
    // Stored ahead of lineWrap, which tests it: a column of 0 switches wrapping off even with the
    // box checked. The backup interval and autoBackup work the same way.
    options.wrapColumn = numberIn(wrapColumn_);
    options.lineWrap = lineWrap_.isChecked() && options.wrapColumn > 0;
    options.backupInterval = numberIn(backupInterval_);
    options.autoBackup = autoBackup_.isChecked() && options.backupInterval > 0;
    options.defaultSearchPath = searchPath_.text();
    end(true);
}

}  // namespace kelm
