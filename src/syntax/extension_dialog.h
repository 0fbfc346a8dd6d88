/*
 * Binds one member to each control of the form for a syntax profile. A shared base holds the
 * controls and a reference to the caller's profile, and two derived dialogs, one for a new profile
 * and one for an existing one, are what callers construct. Text being edited lives in the
 * controls, apart from the profile.
 */
#pragma once

#include "resources/dialogs/syntax_dialogs.h"
#include "syntax/extension_profile.h"
#include "ui/dialogs/delete_key_list_box.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Edits a profile, which changes only when the dialog is accepted.
class ExtensionDialog : public DialogBase {
protected:
    // Protected, so a dialog is made only through a derived class. The profile is taken by
    // reference and must outlive the dialog.
    ExtensionDialog(DialogContext context, const DialogLayout& layout, DialogNumber number,
                    ExtensionProfile& profile);

    void onOk() override;

    // The derived dialogs can reach these four controls; the ones further down belong to this
    // class alone.
    Edit description_{*this, ExtensionControl::Description};
    Edit keyword_{*this, ExtensionControl::Keyword};
    PushButton import_{*this, ExtensionControl::Import};
    PushButton ok_{*this, StandardControl::Ok};

private:
    void fillControls();
    void storeFields();
    void onKeywordSelected();
    void onAdd();
    void onDelete();
    void onUpdate();
    void onImport();
    void keywordsChanged();
    void enableButtons();

    ExtensionProfile& profile_;
    Label extension_{*this, ExtensionControl::Extension};
    Edit delimiters_{*this, ExtensionControl::Delimiters};
    Edit preprocessor_{*this, ExtensionControl::Preprocessor};
    Edit quote_{*this, ExtensionControl::String};
    Edit escape_{*this, ExtensionControl::Literal};
    Edit lineComment_{*this, ExtensionControl::LineComment};
    Edit commentStart_{*this, ExtensionControl::CommentStart};
    Edit commentEnd_{*this, ExtensionControl::CommentEnd};
    DeleteKeyListBox keywords_{*this, ExtensionControl::Keywords};
    PushButton add_{*this, ExtensionControl::Add};
    PushButton delete_{*this, ExtensionControl::Delete};
    PushButton update_{*this, ExtensionControl::Update};
};

/// Can import the keywords from a text file.
class NewExtensionDialog : public ExtensionDialog {
public:
    NewExtensionDialog(DialogContext context, ExtensionProfile& profile);
};

/// Can be accepted only once something has changed.
class EditExtensionDialog : public ExtensionDialog {
public:
    EditExtensionDialog(DialogContext context, ExtensionProfile& profile);
};

}  // namespace kelm
