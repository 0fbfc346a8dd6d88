#include "commands/keymap/key_binding_dialog.h"

#include <utility>

#include "commands/command_table.h"
#include "commands/keymap/key_names.h"
#include "platform/controls/message_box.h"

namespace kelm {

KeyBindingDialog::KeyBindingDialog(const DialogContext& context, const PrefixKeyList& prefixKeys,
                                   std::string keymapName, Purpose purpose)
    : DialogBase(context,
                 keyBindingLayout(message(purpose == Purpose::Edit ? Text::EditKeymapCaption
                                                                   : Text::NewKeymapCaption)),
                 purpose == Purpose::Edit ? DialogNumber::EditKeymap : DialogNumber::NewKeymap),
      prefixKeys_(prefixKeys),
      keymapName_(std::move(keymapName)) {
    if (purpose == Purpose::Edit) {
        loadKeymap();
    } else if (showMessageBox(&context.owner, message(Text::AskUseDefaultBindings), productName,
                              MessageButtons::YesNo) == Answer::Yes) {
        keymap_ = Keymap(defaultBindings());
        modified_ = true;
    }
    cuaMarking_.setChecked(keymap_.cuaMarking());
    fillLists();
    connectControls();
    keyCode_.focus();
}

void KeyBindingDialog::loadKeymap() {
    if (auto keymap = Keymap::load(keymapName_, configuration(), reporter())) {
        keymap_ = std::move(*keymap);
    } else {
        reporter().fail(message(Text::AccessDenied));
    }
}

void KeyBindingDialog::fillLists() {
    for (const PrefixKey& prefix : prefixKeys_.entries()) {
        prefixKey_.add(prefix.name);
    }
    for (const VirtualKeyName& name : virtualKeyNames()) {
        keyCode_.add(name.symbolicName);
    }
    for (const CommandTableEntry& entry : CommandTable::entries()) {
        functions_.add(entry.name);
    }
    prefixKey_.select(0);
    keyCode_.select(0);
}

void KeyBindingDialog::connectControls() {
    cuaMarking_.onClick = [this] {
        keymap_.setCuaMarking(cuaMarking_.isChecked());
        modified_ = true;
    };
    prefixKey_.onSelect = [this] { onPrefixChanged(); };
    keyCode_.onCaptureKey = [this](KeyStroke key) { onKeyCaptured(key); };
    keyCode_.onSelect = shift_.onClick = control_.onClick =
        alt_.onClick = [this] { showBoundFunction(); };
    functions_.onKey = [this](KeyStroke) {
        browsing_ = true;
        return false;
    };
    functions_.onSelect = [this] {
        onUpdate();
        if (!std::exchange(browsing_, false)) keyCode_.focus();
    };
    remove_.onClick = [this] {
        onRemove();
        keyCode_.focus();
    };
}

void KeyBindingDialog::onOk() {
    // After a failure the dialog stays, and the user's work with it.
    if (modified_ && !keymap_.save(keymapName_, configuration(), reporter())) {
        reporter().fail(message(Text::AccessDenied));
        return;
    }
    end(true);
}

void KeyBindingDialog::onKeyCaptured(KeyStroke key) {
    const auto index = indexOfVirtualKey(key.keyCode);
    if (!index) return;
    keyCode_.select(index);
    shift_.setChecked(holds(key.shiftState, ShiftState::Shift));
    control_.setChecked(holds(key.shiftState, ShiftState::Control));
    alt_.setChecked(holds(key.shiftState, ShiftState::Alt));
    showBoundFunction();
}

void KeyBindingDialog::onPrefixChanged() {
    chosenKey_.reset();
    functions_.clearSelection();
    keyCode_.focus();
}

void KeyBindingDialog::showBoundFunction() {
    browsing_ = false;
    const KeyStroke key = keyInControls();
    if (std::exchange(chosenKey_, key) == key) return;
    const Command command = keymap_.lookupInTable(chosenPrefix(), key);
    if (command == Command::Unbound) {
        functions_.clearSelection();
        reporter().refuse(message(Text::KeyNotBound));
    } else {
        functions_.select(functions_.find(CommandTable::nameOf(command)));
        reporter().inform(message(Text::KeyLocated));
    }
}

void KeyBindingDialog::onUpdate() {
    if (!chosenKey_) {
        reporter().refuse(message(Text::NoKeyChosen));
        return;
    }
    const auto name = functions_.selectedText();
    if (!name || !keymap_.bind(chosenPrefix(), {*chosenKey_, CommandTable::idOfName(*name)})) {
        reporter().fail(message(Text::BindFailed));
        return;
    }
    modified_ = true;
    reporter().inform(message(Text::KeyBound, *name));
}

void KeyBindingDialog::onRemove() {
    modified_ = true;
    if (!chosenKey_ || !keymap_.unbind(chosenPrefix(), *chosenKey_)) {
        reporter().refuse(message(Text::NoKeyChosen));
        return;
    }
    chosenKey_.reset();
    functions_.clearSelection();
    reporter().inform(message(Text::KeyRemoved));
}

KeyStroke KeyBindingDialog::chosenPrefix() const {
    return prefixKeys_.entries()[prefixKey_.selection().value_or(0)].key;
}

KeyStroke KeyBindingDialog::keyInControls() const {
    const auto when = [](const CheckBox& box, ShiftState modifier) {
        return box.isChecked() ? modifier : ShiftState::None;
    };
    return {virtualKeyNames()[keyCode_.selection().value_or(0)].keyCode,
            when(shift_, ShiftState::Shift) | when(control_, ShiftState::Control) |
                when(alt_, ShiftState::Alt)};
}

}  // namespace kelm
