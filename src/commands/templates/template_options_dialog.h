#pragma once

#include <span>
#include <vector>

#include "commands/templates/template_set.h"
#include "resources/dialogs/macro_dialogs.h"
#include "ui/dialogs/delete_key_list_box.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Edits a copy of the electric templates.
class TemplateOptionsDialog : public DialogBase {
public:
    TemplateOptionsDialog(const DialogContext& context,
                          std::span<const ElectricTemplate> templates);

    bool changed() const { return changed_; }
    const std::vector<ElectricTemplate>& templates() const { return templates_; }

private:
    void onSelect();
    void onAdd();
    void onUpdate();
    void onDelete();

    int insert(const ElectricTemplate& entry);
    void removeSelected();
    void clearEdits();
    void updateButtons();

    std::vector<ElectricTemplate> templates_;  ///< In step with the lines of the list.
    bool changed_ = false;

    Edit name_{*this, TemplateControl::Name};
    Edit expansion_{*this, TemplateControl::Expansion};
    DeleteKeyListBox list_{*this, TemplateControl::Templates};
    PushButton add_{*this, TemplateControl::Add};
    PushButton delete_{*this, TemplateControl::Delete};
    PushButton update_{*this, TemplateControl::Update};
};

}  // namespace kelm
