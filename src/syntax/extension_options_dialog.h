#pragma once

#include <map>
#include <string>

#include "resources/dialogs/syntax_dialogs.h"
#include "syntax/color_table.h"
#include "syntax/extension_profile.h"
#include "ui/dialogs/delete_key_list_box.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Lists the profile files, and creates, edits and deletes them. Each change reaches the disk at
/// once, whichever button ends the dialog; afterwards the panes have to choose their profiles
/// again.
class ExtensionOptionsDialog : public DialogBase {
public:
    ExtensionOptionsDialog(DialogContext context, ColorTable& colorTable);

private:
    void loadProfiles();
    void addProfile(ExtensionProfile profile);
    ExtensionProfile* selectedProfile();

    void onNew();
    void onEdit();
    void onDelete();
    void showSelection();

    bool save(ExtensionProfile& profile);

    /// Takes the outcome of writing or removing an extension's file, and gives it back.
    bool noteUpdate(std::string_view extension, bool succeeded);

    ColorTable& colorTable_;
    std::map<std::string, ExtensionProfile> profiles_;  ///< By their extension in capitals.
    Edit extension_{*this, ExtensionOptionsControl::Extension};
    DeleteKeyListBox extensions_{*this, ExtensionOptionsControl::Extensions};
    Label description_{*this, ExtensionOptionsControl::Description};
    PushButton new_{*this, ExtensionOptionsControl::New};
    PushButton edit_{*this, ExtensionOptionsControl::Edit};
    PushButton delete_{*this, ExtensionOptionsControl::Delete};
};

}  // namespace kelm
