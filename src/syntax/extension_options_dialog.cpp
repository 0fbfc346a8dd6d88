/*
 * Runs the dialog that manages the profile files, keeping a map of loaded profiles beside a list
 * box of their extensions. Each text in the list has to be a key of the map, so adding and
 * deleting touch both. The outcome of every write or removal passes through noteUpdate, which on
 * success makes the colour table drop its profile for that extension.
 */
#include "syntax/extension_options_dialog.h"

#include <algorithm>

#include "foundation/beep.h"
#include "foundation/busy_cursor.h"
#include "platform/system/file_system.h"
#include "syntax/extension_dialog.h"
#include "syntax/profile_files.h"

namespace kelm {

ExtensionOptionsDialog::ExtensionOptionsDialog(DialogContext context, ColorTable& colorTable)
    : DialogBase(std::move(context), extensionOptionsLayout(), DialogNumber::ExtensionOptions),
      colorTable_(colorTable) {
    extension_.onChange = [this] { new_.setEnabled(!extension_.isEmpty()); };
    extensions_.onSelect = [this] { showSelection(); };
    extensions_.onDoubleClick = edit_.onClick = [this] { onEdit(); };
    extensions_.onDeleteKey = delete_.onClick = [this] { onDelete(); };
    new_.onClick = [this] { onNew(); };
    loadProfiles();
    showSelection();
}

void ExtensionOptionsDialog::loadProfiles() {
    const BusyCursor busy;
    for (const std::string& extension : profileExtensions(configuration())) {
        ExtensionProfile profile;
        // The result is not checked: after a failed load the profile keeps its built-in defaults
        // and is listed all the same.
        profile.load(profileFilePath(configuration(), extension), reporter());
        // The file's name decides which documents it serves, and a damaged file has no other.
        profile.setExtension(extension);
        addProfile(std::move(profile));
    }
}

void ExtensionOptionsDialog::addProfile(ExtensionProfile profile) {
    // Copied first, because the next statement moves the profile and its own string away.
    const std::string extension = profile.extension();
    // Only a new key adds a line to the list, so replacing a profile doesn't show its extension
    // twice.
    if (profiles_.insert_or_assign(extension, std::move(profile)).second) {
        extensions_.add(extension);
    }
}

ExtensionProfile* ExtensionOptionsDialog::selectedProfile() {
    const std::optional<std::string> extension = extensions_.selectedText();
    // The pointer stays valid while other entries come and go, since a map doesn't move its
    // elements.
    return extension ? &profiles_.at(*extension) : nullptr;
}

void ExtensionOptionsDialog::onNew() {
    // Typed text takes the form of the map's keys before the lookup, so "cpp" finds "CPP".
    const std::string extension = profileExtension(extension_.text());
    if (profiles_.contains(extension) && !ask(message(Text::AskReplaceExtension, extension))) {
        return;
    }

    ExtensionProfile profile;
    profile.setExtension(extension);
    // Saving comes before listing: if the file can't be written, an entry about to be replaced
    // stays as it was.
    if (!NewExtensionDialog(innerContext(), profile).run() || !save(profile)) return;
    addProfile(std::move(profile));
    extensions_.select(extensions_.find(extension));
    extensions_.focus();
    showSelection();
}

void ExtensionOptionsDialog::onEdit() {
    ExtensionProfile* profile = selectedProfile();
    if (!profile) {
        beep(Beep::Error);
        return;
    }
    // The dialog works on the map's own profile, so the description is refreshed whether or not
    // the save then succeeds.
    if (!EditExtensionDialog(innerContext(), *profile).run()) return;
    showSelection();
    save(*profile);
}

void ExtensionOptionsDialog::onDelete() {
    const std::optional<int> selection = extensions_.selection();
    if (!selection) return;
    const std::string extension = extensions_.itemText(*selection);
    if (!ask(message(Text::AskDeleteExtension, extension))) return;
    if (!noteUpdate(extension, removeFile(profileFilePath(configuration(), extension)))) return;

    profiles_.erase(extension);
    extensions_.remove(*selection);
    // The entry after the deleted one takes its index. Deleting index 2 of three gives min(2, 1),
    // the new last entry; an emptied list gives -1.
    extensions_.select(std::min(*selection, extensions_.count() - 1));
    showSelection();
}

void ExtensionOptionsDialog::showSelection() {
    const ExtensionProfile* profile = selectedProfile();
    description_.setText(profile ? profile->description() : "");
    extension_.clear();
    new_.setEnabled(false);
    edit_.setEnabled(profile != nullptr);
    delete_.setEnabled(profile != nullptr);
}

bool ExtensionOptionsDialog::save(ExtensionProfile& profile) {
    const std::string path = profileFilePath(configuration(), profile.extension());
    return noteUpdate(profile.extension(), profile.save(path, reporter()));
}

bool ExtensionOptionsDialog::noteUpdate(std::string_view extension, bool succeeded) {
    if (!succeeded) {
        reporter().fail(message(Text::UpdateFailed, profileFilePath(configuration(), extension)));
        return false;
    }
    colorTable_.dropProfile(extension);
    return true;
}

}  // namespace kelm
