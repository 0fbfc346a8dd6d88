/*
 * Runs the file choosers for opening and saving on top of one shared routine. Filter strings are
 * split into a list of types, which goes to the dialog together with the selected type and a
 * starting name. What the dialog returns updates the selected type, the remembered pattern and the
 * current directory, so the next run of the same object carries on from there.
 */
#include "ui/dialogs/file_dialog.h"

#include "foundation/scoped_value.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "ui/dialogs/common_dialog_hooks.h"

namespace kelm {
namespace {

constexpr std::string_view everyFile = "*.*";

// Shared by all file dialogs, whichever object runs them.
bool fileDialogRunning = false;

/// Takes the text up to the next '|' off the filter, and gives it without its padding.
std::string takeField(std::string_view& filter) {
    std::string field(filter.substr(0, filter.find('|')));
    filter.remove_prefix(std::min(field.size() + 1, filter.size()));
    // For a field of blanks only, the search gives `npos`, and adding 1 wraps it to 0, so the
    // whole field is erased.
    field.erase(field.find_last_not_of(' ') + 1);
    return field.erase(0, field.find_first_not_of(' '));
}

void addTypes(std::vector<FileType>& types, std::string_view filter) {
    while (!filter.empty()) {
        // Braces evaluate their items from left to right, so the description is taken before the
        // patterns. "Text|*.txt|" gives "Text" and "*.txt" and leaves nothing over.
        FileType type{takeField(filter), takeField(filter)};
        // A description without patterns, such as a last field with no partner, is dropped.
        if (!type.patterns.empty()) types.push_back(std::move(type));
    }
}

std::optional<std::string> firstOf(const std::vector<std::string>& paths) {
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

}  // namespace

FileDialog::FileDialog(DialogContext context, std::string_view title, std::string_view filter,
                       DialogNumber number)
    : context_(std::move(context)), title_(title), number_(number) {
    setFilter(filter, {}, true);
}

void FileDialog::setFilter(std::string_view defaults, std::string_view userFilters,
                           bool useDefaults) {
    // The list is built afresh, which also drops the mark set by `listOnlyProgramsFirst`; that has
    // to be called after this.
    types_.clear();
    addTypes(types_, userFilters);
    if (useDefaults) addTypes(types_, defaults);
    type_ = 0;
    rememberedPattern_ = types_.empty() ? everyFile : types_.front().patterns;
}

void FileDialog::listOnlyProgramsFirst() {
    if (!types_.empty()) types_.front().programsOnly = true;
}

std::vector<std::string> FileDialog::choose(FileRequest::Kind kind, std::string_view name) {
    // A second dialog gets the same empty result as one that was cancelled.
    if (fileDialogRunning) return {};
    const ScopedValue running(fileDialogRunning, true);

    const FileChoice choice = chooseFiles(commonDialogHooks(context_, number_),
                                          {kind, title_, types_, type_, std::string(name)});
    type_ = choice.type;
    if (choice.patterns) rememberedPattern_ = *choice.patterns;
    // Several chosen files lead to the directory of the first one.
    if (!choice.paths.empty()) changeDirectory(directoryOf(choice.paths.front()));
    return choice.paths;
}

OpenFileDialog::OpenFileDialog(DialogContext context, std::string_view title,
                               std::string_view filter, DialogNumber number)
    : FileDialog(std::move(context), title, filter, number) {}

std::optional<std::string> OpenFileDialog::run() {
    // The dialog starts with the pattern in its name field, so a pattern typed earlier is offered
    // again.
    return firstOf(choose(FileRequest::Kind::Open, rememberedPattern()));
}

std::vector<std::string> OpenFileDialog::runMultiSelect() {
    return choose(FileRequest::Kind::OpenSeveral, rememberedPattern());
}

SaveFileDialog::SaveFileDialog(DialogContext context, std::string_view title,
                               std::string_view filter, DialogNumber number)
    : FileDialog(std::move(context), title, filter, number) {}

std::optional<std::string> SaveFileDialog::run(std::string_view proposedName) {
    return firstOf(choose(FileRequest::Kind::Save, proposedName));
}

}  // namespace kelm
