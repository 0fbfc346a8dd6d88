/*
 * Drives a dialog whose state lives in its controls, the configuration and the keymap files. Each
 * button runs a handler that takes a name from the list or from the edit field. Handlers that add
 * or remove a keymap then refill the list from disk, and updateButtons enables the buttons to suit
 * what is typed and selected. Editing the keys themselves is left to KeyBindingDialog, and putting
 * a keymap in force to the callback passed in.
 */
#include "commands/keymap/keyboard_options_dialog.h"

#include "commands/keymap/key_binding_dialog.h"
#include "commands/keymap/keymap_names.h"
#include "foundation/busy_cursor.h"
#include "foundation/directory_guard.h"
#include "foundation/write_refusal.h"
#include "platform/system/file_system.h"
#include "ui/dialogs/file_dialog.h"

namespace kelm {
namespace {

constexpr std::string_view importFilter = "Keymap Files (*.key)|*.key|All Files (*.*)     |*.*  |";
constexpr std::string_view exportExtension = ".KX";

class KeyboardOptionsDialog : public DialogBase {
public:
    KeyboardOptionsDialog(const DialogContext& context, const PrefixKeyList& prefixKeys,
                          ApplyKeymap applyKeymap)
        : DialogBase(context, keyboardOptionsLayout(), DialogNumber::KeyboardOptions),
          prefixKeys_(prefixKeys),
          applyKeymap_(std::move(applyKeymap)) {
        // The control members are initialised before this body runs, so the handlers can be
        // attached here. Typing a name and selecting a keymap share one handler because either can
        // change which buttons make sense.
        newName_.onChange = keymaps_.onSelect = [this] { updateButtons(); };
        new_.onClick = [this] { onNew(); };
        edit_.onClick = [this] { onEdit(); };
        delete_.onClick = [this] { onDelete(); };
        import_.onClick = [this] { onImport(); };
        export_.onClick = [this] { onExport(); };
        apply_.onClick = [this] { apply(selectedName()); };
        // Comes last because it fills the controls and sets the first state of the buttons.
        fillKeymapList();
    }

private:
    void fillKeymapList() {
        const BusyCursor busy;
        keymaps_.clear();
        for (const std::string& name : keymapNames(configuration())) {
            keymaps_.add(name);
        }
        currentName_.setText(configuredName());
        updateButtons();
    }

    void updateButtons() {
        for (PushButton* button : {&new_, &import_}) {
            button->setEnabled(!newName_.isEmpty());
        }
        // These four act on the selected keymap, and their handlers get an empty name when nothing
        // is selected.
        for (PushButton* button : {&edit_, &delete_, &export_, &apply_}) {
            button->setEnabled(keymaps_.selection().has_value());
        }
    }

    void onNew() {
        const std::string name = newName_.text();
        // The name is tested before mayCreate, so the user is not asked about replacing a keymap
        // under a name that is then refused.
        if (name.find(' ') != std::string::npos || !keymapFilePath(name, configuration())) {
            refuseNewName();
        } else if (mayCreate(name) && runBindingDialog(name, KeyBindingDialog::Purpose::Create)) {
            showNewKeymap();
        }
    }

    void onEdit() {
        // Keymap::load takes this name from the built-in bindings without reading a file, so
        // changes saved under it would not be seen again.
        if (selectedName() == defaultKeymapName) {
            reporter().refuse(message(Text::CannotEditDefaultKeymap));
        } else {
            runBindingDialog(selectedName(), KeyBindingDialog::Purpose::Edit);
        }
    }

    void onDelete() {
        // A copy, since refilling the list below drops the selection it was read from.
        const std::string name = selectedName();
        if (name == defaultKeymapName) {
            reporter().refuse(message(Text::CannotDeleteDefaultKeymap));
            return;
        }
        const auto path = keymapFilePath(name, configuration());
        if (!path || !removeFile(*path)) {
            reporter().fail(message(Text::AccessDenied));
            return;
        }
        // The focus leaves the Delete button first, because the refill can disable it.
        keymaps_.focus();
        fillKeymapList();
        // The keymap in use has just lost its file, so the built-in one replaces it in the
        // configuration and in force. The list holds normalised names, so they compare directly
        // with configuredName.
        if (name == configuredName()) apply(std::string(defaultKeymapName));
    }

    void onImport() {
        const std::string name = newName_.text();
        if (!keymapFilePath(name, configuration())) {
            refuseNewName();
            return;
        }
        // Declining to replace a keymap and choosing no file both end the import without a
        // message.
        const auto path = mayCreate(name) ? askImportFile() : std::nullopt;
        if (!path) return;
        // The whole text is read before anything is saved, so a file that cannot be imported
        // leaves an existing keymap of that name untouched.
        const auto keymap = Keymap::importText(*path);
        if (!keymap || !keymap->save(name, configuration(), reporter())) {
            reporter().refuse(message(Text::KeymapImportFailed));
            return;
        }
        showNewKeymap();
        reporter().inform(message(Text::KeymapImported));
    }

    void onExport() {
        const std::string name = selectedName();
        // Exports what is stored, or the built-in bindings. load has already reported a failure,
        // so nothing is added here.
        const auto keymap = Keymap::load(name, configuration(), reporter());
        if (!keymap) return;
        // The directory must end with a separator, as none is added: Mykeys is written to
        // Mykeys.KX in it.
        const std::string path = keymapDirectory() + name + std::string(exportExtension);
        if (keymap->exportText(path)) {
            reporter().report(Beep::Information, message(Text::KeymapExported, name));
        } else {
            reporter().fail(whyNotWritten(path, message(Text::KeymapImportFailed)));
        }
    }

    void apply(const std::string& name) {
        configuration().keymap = name;
        if (!applyKeymap_(name)) {
            reporter().fail(message(Text::AccessDenied));
            return;
        }
        // Clearing the selection makes updateButtons disable Apply, so the focus moves to the list
        // before that.
        keymaps_.focus();
        keymaps_.clearSelection();
        currentName_.setText(name);
        updateButtons();
    }

    /// A keymap of that name is lost by it, so the user must agree.
    bool mayCreate(std::string_view name) const {
        // The list shows normalised names, so the typed one is brought to that form first:
        // mykeys.bnd is looked up as Mykeys.
        const std::string listed = normalizedKeymapName(name);
        return !keymaps_.find(listed) || ask(message(Text::AskReplaceKeymap, listed));
    }

    bool runBindingDialog(const std::string& name, KeyBindingDialog::Purpose purpose) {
        // True once the user has accepted the dialog, which onNew takes as the sign that the list
        // needs refilling.
        return KeyBindingDialog(innerContext(), prefixKeys_, name, purpose).run();
    }

    std::optional<std::string> askImportFile() {
        // Held until the file dialog has returned, so the guard covers the whole choice of a file.
        const DirectoryGuard guard(keymapDirectory());
        reporter().inform(message(Text::SelectFile, "keymap", "imported."));
        return OpenFileDialog(innerContext(), "Keymap Import File", importFilter).run();
    }

    void refuseNewName() {
        reporter().fail(message(Text::BadKeymapName));
        newName_.focusAndSelect();
    }

    void showNewKeymap() {
        // An empty name field makes the refill disable New and Import, so the focus goes to the
        // list before it.
        newName_.clear();
        keymaps_.focus();
        fillKeymapList();
    }

    std::string selectedName() const { return keymaps_.selectedText().value_or(""); }
    std::string configuredName() const { return normalizedKeymapName(configuration().keymap); }
    std::string keymapDirectory() const {
        return configuration().directory(InstallDirectory::Configuration);
    }

    // Refers to the caller's list, which must outlive the dialog.
    const PrefixKeyList& prefixKeys_;
    ApplyKeymap applyKeymap_;

    Label currentName_{*this, KeyboardControl::CurrentName};
    Edit newName_{*this, KeyboardControl::NewName};
    ListBox keymaps_{*this, KeyboardControl::Keymaps};
    PushButton new_{*this, KeyboardControl::New};
    PushButton edit_{*this, KeyboardControl::Edit};
    PushButton delete_{*this, KeyboardControl::Delete};
    PushButton import_{*this, KeyboardControl::Import};
    PushButton export_{*this, KeyboardControl::Export};
    PushButton apply_{*this, KeyboardControl::Apply};
};

}  // namespace

void runKeyboardOptionsDialog(const DialogContext& context, const PrefixKeyList& prefixKeys,
                              ApplyKeymap applyKeymap) {
    KeyboardOptionsDialog(context, prefixKeys, std::move(applyKeymap)).run();
}

}  // namespace kelm
