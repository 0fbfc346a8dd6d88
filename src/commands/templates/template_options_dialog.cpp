#include "commands/templates/template_options_dialog.h"

namespace kelm {
namespace {

std::string lineOf(const ElectricTemplate& entry) {
    std::string name = entry.name;
    name.resize(ElectricTemplate::maxName, ' ');
    return name + '\t' + entry.expansion;
}

}  // namespace

TemplateOptionsDialog::TemplateOptionsDialog(const DialogContext& context,
                                             std::span<const ElectricTemplate> templates)
    : DialogBase(context,
                 templateOptionsLayout(ElectricTemplate::maxName, ElectricTemplate::maxExpansion),
                 DialogNumber::TemplateOptions) {
    name_.onChange = expansion_.onChange = [this] { updateButtons(); };
    list_.onSelect = [this] { onSelect(); };
    add_.onClick = [this] { onAdd(); };
    update_.onClick = [this] { onUpdate(); };
    delete_.onClick = list_.onDeleteKey = [this] { onDelete(); };
    for (const ElectricTemplate& entry : templates) {
        insert(entry);
    }
    updateButtons();
}

void TemplateOptionsDialog::onSelect() {
    if (const auto index = list_.selection()) {
        name_.setText(templates_[*index].name);
        expansion_.setText(templates_[*index].expansion);
    }
    updateButtons();
}

void TemplateOptionsDialog::onAdd() {
    const ElectricTemplate entry{name_.text(), expansion_.text()};
    if (const auto existing = list_.findPrefix(lineOf(entry))) {
        list_.select(existing);
        updateButtons();
    } else if (std::ssize(templates_) >= TemplateSet::maxTemplates) {
        reporter().refuse(message(Text::TemplateSetFull));
    } else {
        list_.select(insert(entry));
        changed_ = true;
        name_.focus();
        clearEdits();
    }
}

void TemplateOptionsDialog::onUpdate() {
    removeSelected();
    onAdd();
}

void TemplateOptionsDialog::onDelete() {
    removeSelected();
    list_.focus();
    clearEdits();
}

int TemplateOptionsDialog::insert(const ElectricTemplate& entry) {
    const int index = list_.add(lineOf(entry));
    templates_.insert(templates_.begin() + index, entry);
    return index;
}

void TemplateOptionsDialog::removeSelected() {
    if (const auto index = list_.selection()) {
        templates_.erase(templates_.begin() + *index);
        list_.remove(*index);
        changed_ = true;
    }
}

void TemplateOptionsDialog::clearEdits() {
    name_.clear();
    expansion_.clear();
    updateButtons();
}

void TemplateOptionsDialog::updateButtons() {
    const bool complete = !name_.isEmpty() && !expansion_.isEmpty();
    const bool selected = list_.selection().has_value();
    add_.setEnabled(complete);
    update_.setEnabled(complete && selected);
    delete_.setEnabled(selected);
}

}  // namespace kelm
