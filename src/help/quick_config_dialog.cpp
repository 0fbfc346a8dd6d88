/*
 * Runs the dialog that lists help files on one side and installed indexes on the other. Opening an
 * entry either lists its directory or builds an index for its file, after which the installed list
 * is read again. Two vectors run beside the list boxes and turn a selected line back into a path.
 * Whatever changes a list or a selection must end in `enableButtons`, so that the buttons match
 * what is selected.
 */
#include "help/quick_config_dialog.h"

#include "foundation/busy_cursor.h"
#include "foundation/path_parts.h"
#include "help/help_frame.h"
#include "help/help_index.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

Text reasonFor(HelpIndexResult failure) {
    switch (failure) {
        case HelpIndexResult::HelpFileNotOpened: return Text::HelpFileNotOpened;
        case HelpIndexResult::IndexNotWritten: return Text::HelpIndexNotWritten;
        case HelpIndexResult::UnknownFormat: return Text::UnknownHelpFormat;
        case HelpIndexResult::NoKeywords: return Text::NoHelpKeywords;
        // Takes `BadDirectoryEntry` among others; `Done` does not get here, as `install` asks only
        // after a failure.
        default: return Text::ProgramError;
    }
}

}  // namespace

QuickConfigDialog::QuickConfigDialog(DialogContext context)
    : DialogBase(std::move(context), quickConfigurationLayout(), DialogNumber::QuickConfiguration) {
    available_.onSelect = installed_.onSelect = [this] { enableButtons(); };
    available_.onDoubleClick = [this] { openSelectedEntry(); };
    available_.onKey = [this](KeyStroke key) {
        // False leaves the key unhandled, both for other keys and for Return without a selection.
        if (key.keyCode != Key::Return || !selectedEntry()) return false;
        openSelectedEntry();
        return true;
    };
    add_.onClick = [this] { onAdd(); };
    remove_.onClick = [this] { onRemove(); };
    listDirectory(currentDirectory());
    listInstalled();
}

void QuickConfigDialog::listDirectory(const std::string& directory) {
    const BusyCursor busy;
    available_.clear();
    entries_.clear();
    // The only way in which lines are added to `available_`. It keeps line n and entry n together,
    // which `selectedEntry` relies on.
    const auto add = [this](std::string_view text, Entry entry) {
        available_.add(text);
        entries_.push_back(std::move(entry));
    };
    for (const std::string& name : listFiles(directory, "*.hlp")) {
        add(name, {.path = joinPath(directory, name), .isFile = true});
    }
    add(programDirectoryEntry, {directoryOf(manualPath())});
    // At the root the parent is the directory itself, and an entry for it would lead nowhere.
    if (directoryOf(directory) != directory) add("[..]", {directoryOf(directory)});
    for (const std::string& name : listSubdirectories(directory)) {
        add('[' + name + ']', {joinPath(directory, name)});
    }

    directory_.setText(directory);
    enableButtons();
}

void QuickConfigDialog::listInstalled() {
    installed_.clear();
    indexes_ = installedHelpIndexes(configuration());
    for (const std::string& index : indexes_) {
        installed_.add(PathParts(index).name + ".hlp");
    }
    enableButtons();
}

const QuickConfigDialog::Entry* QuickConfigDialog::selectedEntry() const {
    const std::optional<int> selection = available_.selection();
    // The pointer leads into `entries_` and is invalid once the directory is listed again.
    return selection ? &entries_[*selection] : nullptr;
}

void QuickConfigDialog::openSelectedEntry() {
    if (!selectedEntry()) return;
    // A copy, because `listDirectory` clears `entries_` while it still needs the path it was
    // given.
    const Entry entry = *selectedEntry();
    if (entry.isFile) {
        install(entry.path);
    } else {
        listDirectory(entry.path);
    }
}

void QuickConfigDialog::install(const std::string& helpFile) {
    const BusyCursor busy;
    const auto result = buildHelpIndex(helpFile, helpIndexPath(configuration(), helpFile));
    // Done after a failure too, since a failed build may have removed an index that was listed
    // before.
    listInstalled();
    if (result != HelpIndexResult::Done) {
        showError(message(Text::HelpFileFailed, fileNameOf(helpFile)) + message(reasonFor(result)));
    }
}

void QuickConfigDialog::onAdd() {
    openSelectedEntry();
    available_.focus();
    clearSelections();
}

void QuickConfigDialog::onRemove() {
    const std::optional<int> selection = installed_.selection();
    if (!selection) return;
    const std::string& index = indexes_[*selection];
    if (!removeFile(index)) reporter().fail(message(Text::UpdateFailed, fileNameOf(index)));
    // `index` refers to this element, so the message above has to be made before it is erased. The
    // vector and the list box then lose the same position and stay in step.
    indexes_.erase(indexes_.begin() + *selection);
    installed_.remove(*selection);
    installed_.focus();
    clearSelections();
}

void QuickConfigDialog::clearSelections() {
    available_.clearSelection();
    installed_.clearSelection();
    enableButtons();
}

void QuickConfigDialog::enableButtons() {
    // The button is for files only, whereas a double click or Return also opens a directory.
    add_.setEnabled(selectedEntry() && selectedEntry()->isFile);
    remove_.setEnabled(installed_.selection().has_value());
}

}  // namespace kelm
