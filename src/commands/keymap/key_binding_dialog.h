#pragma once

#include <optional>
#include <string>

#include "commands/keymap/keymap.h"
#include "resources/dialogs/keyboard_dialogs.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Edits one keymap: the user presses a key, and picks the command that it is to run. It is
/// accepted once its changes have been saved.
class KeyBindingDialog : public DialogBase {
public:
    enum class Purpose { Create, Edit };

    KeyBindingDialog(const DialogContext& context, const PrefixKeyList& prefixKeys,
                     std::string keymapName, Purpose purpose);

private:
    void loadKeymap();
    void fillLists();
    void connectControls();

    void onOk() override;
    void onKeyCaptured(KeyStroke key);
    void onPrefixChanged();
    void onUpdate();
    void onRemove();
    void showBoundFunction();

    KeyStroke chosenPrefix() const;
    KeyStroke keyInControls() const;

    const PrefixKeyList& prefixKeys_;
    std::string keymapName_;
    Keymap keymap_;
    bool modified_ = false;
    std::optional<KeyStroke> chosenKey_;

    /// The user is walking through the functions by keyboard, so the focus must stay there.
    bool browsing_ = false;

    CheckBox cuaMarking_{*this, BindingControl::CuaMarking};
    ComboBox prefixKey_{*this, BindingControl::PrefixKey};
    ComboBox keyCode_{*this, BindingControl::KeyCode};
    CheckBox shift_{*this, BindingControl::Shift};
    CheckBox control_{*this, BindingControl::Control};
    CheckBox alt_{*this, BindingControl::Alt};
    ListBox functions_{*this, BindingControl::Functions};
    PushButton remove_{*this, BindingControl::Remove};
};

}  // namespace kelm
