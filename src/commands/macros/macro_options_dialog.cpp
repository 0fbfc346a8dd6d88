#include "commands/macros/macro_options_dialog.h"

#include "commands/macros/macro_file_dialogs.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"

namespace kelm {

MacroOptionsDialog::MacroOptionsDialog(const DialogContext& context,
                                       std::vector<MacroMenuItem>& items)
    : DialogBase(context, macroOptionsLayout(MacroMenuItem::maxMenuText),
                 DialogNumber::MacroOptions),
      items_(items) {
    menuText_.onChange = [this] { updateButtons(); };
    list_.onSelect = [this] { onSelect(); };
    find_.onClick = [this] { onFind(); };
    add_.onClick = [this] { onAdd(); };
    update_.onClick = [this] { onUpdate(); };
    delete_.onClick = list_.onDeleteKey = [this] { onDelete(); };
    for (const MacroMenuItem& item : items_) {
        list_.add(item.menuText);
    }
    resetDetails();
}

void MacroOptionsDialog::onSelect() {
    if (const auto index = list_.selection()) {
        menuText_.setText(items_[*index].menuText);
        path_.setText(items_[*index].path);
        add_.setEnabled(false);
        update_.setEnabled(false);
        delete_.setEnabled(true);
    }
}

void MacroOptionsDialog::onFind() {
    if (const auto path = askMacroToOpen(innerContext(), "used.")) {
        resetDetails();
        path_.setText(*path);
        menuText_.focus();
    }
}

void MacroOptionsDialog::onAdd() {
    if (std::ssize(items_) >= MacroMenuList::maxItems) {
        reporter().refuse(message(Text::MacroMenuFull));
        return;
    }
    // The item goes only once its successor has passed the check, so a refusal loses nothing.
    const auto replaced = list_.findPrefix(menuText_.text());
    if (replaced && !ask(message(Text::AskReplaceMacro))) return;
    const auto item = enteredItem();
    if (!item) return;
    if (replaced) removeItem(*replaced);
    items_.push_back(*item);
    list_.add(item->menuText);
    resetDetails();
}

void MacroOptionsDialog::onUpdate() {
    const auto index = list_.selection();
    const auto item = index ? enteredItem() : std::nullopt;
    if (item) {
        items_[*index] = *item;
        list_.setItemText(*index, item->menuText);
        resetDetails();
    }
}

void MacroOptionsDialog::onDelete() {
    if (const auto index = list_.selection()) {
        removeItem(*index);
        resetDetails();
    }
}

std::optional<MacroMenuItem> MacroOptionsDialog::enteredItem() {
    const std::string path = absolutePath(path_.text());
    if (!fileExists(path) || isDirectory(path)) {
        reporter().fail(message(Text::MacroLoadFailed, path_.text()));
    } else if (std::ssize(path) > MacroMenuItem::maxPath) {
        reporter().fail(message(Text::MacroPathTooLong));
    } else {
        return MacroMenuItem{menuText_.text(), path};
    }
    path_.focus();
    return std::nullopt;
}

void MacroOptionsDialog::removeItem(int index) {
    items_.erase(items_.begin() + index);
    list_.remove(index);
}

void MacroOptionsDialog::resetDetails() {
    path_.focus();
    path_.clear();
    menuText_.clear();
    list_.clearSelection();
    updateButtons();
}

void MacroOptionsDialog::updateButtons() {
    const bool complete = !path_.isEmpty() && !menuText_.isEmpty();
    const bool selected = list_.selection().has_value();
    add_.setEnabled(complete);
    update_.setEnabled(complete && selected);
    delete_.setEnabled(selected);
}

}  // namespace kelm
