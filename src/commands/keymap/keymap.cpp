/*
 * Looks up, changes and describes key bindings held in a list of tables, one for each prefix.
 * lookup works in two steps: a prefix key makes its table pending, and the next key is searched in
 * that table. It does not end the pending state itself, so the caller must call cancelPrefix
 * before keys are looked up without a prefix again. bind and unbind change the tables, and
 * keyTextOfCommand searches them backwards, from command to key.
 */
#include "commands/keymap/keymap.h"

#include <algorithm>

#include "commands/command_table.h"
#include "commands/keymap/key_names.h"

namespace kelm {
namespace {

// Passes over entries bound to Unbound and goes on, so a later entry for the same key can still
// supply the command.
Command commandOf(const KeymapTable& table, KeyStroke key) {
    const auto found = std::ranges::find_if(table.bindings, [&](const KeyBinding& binding) {
        return binding.key == key && binding.command != Command::Unbound;
    });
    return found == table.bindings.end() ? Command::Unbound : found->command;
}

// An existing key is overwritten even in a full table; the limit of 500 stops new keys only.
bool setBindingInTable(KeymapTable& table, KeyBinding binding) {
    const auto found = std::ranges::find(table.bindings, binding.key, &KeyBinding::key);
    if (found != table.bindings.end()) {
        *found = binding;
    } else if (std::ssize(table.bindings) < Keymap::maxBindings) {
        table.bindings.push_back(binding);
    } else {
        return false;
    }
    return true;
}

bool hasMenuKeyText(Command command) {
    return std::ranges::count(CommandTable::menuKeyCommands(), command) > 0;
}

}  // namespace

Keymap::Keymap(std::vector<KeyBinding> bindings) {
    // Keeps the first 500 bindings, so that the table starts within the limit that
    // setBindingInTable enforces.
    bindings.resize(std::min<std::size_t>(bindings.size(), maxBindings));
    tables_.push_back({{}, std::move(bindings)});
}

Command Keymap::lookup(KeyStroke key) {
    // A key without a code, such as an accented letter, must not be taken for "no prefix".
    if (tables_.empty() || key.keyCode == Key::None) return Command::Unbound;
    // Prefixes are tried only while none is pending, so a prefix key pressed second is looked up
    // as an ordinary key of the pending table.
    if (!isPrefixPending() && selectPrefix(key)) return Command::PrefixTaken;
    return commandOf(tables_[pendingTable_], key);
}

bool Keymap::selectPrefix(KeyStroke key) {
    for (int index = std::ssize(tables_) - 1; index >= 0; --index) {
        if (tables_[index].prefix == key) {
            pendingTable_ = index;
            return true;
        }
    }
    return false;
}

bool Keymap::isPrefixKey(KeyStroke key) const {
    return key.keyCode != Key::None &&
           std::ranges::find(tables_, key, &KeymapTable::prefix) != tables_.end();
}

Command Keymap::lookupInTable(KeyStroke prefix, KeyStroke key) const {
    const auto table = std::ranges::find(tables_, prefix, &KeymapTable::prefix);
    return table == tables_.end() ? Command::Unbound : commandOf(*table, key);
}

bool Keymap::bind(KeyStroke prefix, KeyBinding binding) {
    // The first place belongs to the table without a prefix, whichever is filled first.
    if (tables_.empty()) tables_.emplace_back();
    const auto table = std::ranges::find(tables_, prefix, &KeymapTable::prefix);
    if (table != tables_.end()) return setBindingInTable(*table, binding);
    // The limit of 28 counts the table without a prefix, which leaves room for 27 prefixes. Adding
    // a table can move the others, so a span from tables() must not be kept across bind.
    if (std::ssize(tables_) == maxTables) return false;
    tables_.push_back({prefix, {binding}});
    return true;
}

bool Keymap::unbind(KeyStroke prefix, KeyStroke key) {
    const auto table = std::ranges::find(tables_, prefix, &KeymapTable::prefix);
    if (table == tables_.end()) return false;
    const auto binding = std::ranges::find(table->bindings, key, &KeyBinding::key);
    if (binding == table->bindings.end()) return false;
    *binding = table->bindings.back();
    // The last binding has filled the gap, so removing A from A, B, C leaves C, B. This can change
    // which key keyTextOfCommand finds first. A table left empty stays, and its prefix remains a
    // prefix key.
    table->bindings.pop_back();
    return true;
}

std::string Keymap::keyTextOfCommand(Command command, const PrefixKeyList& prefixKeys) const {
    for (const KeymapTable& table : tables_) {
        const auto binding = std::ranges::find(table.bindings, command, &KeyBinding::command);
        if (binding != table.bindings.end()) {
            const std::string text = keyText(binding->key);
            // A key that has no text, such as one with both Ctrl and Alt, ends the search with an
            // empty result; further bindings of the command are not tried.
            return text.empty() ? text : prefixKeys.prefixText(table.prefix) + text;
        }
    }
    return {};
}

void Keymap::updateMenuKeyTexts(Menu& menu, const PrefixKeyList& prefixKeys) const {
    for (MenuItem& item : menu.items) {
        // Items outside the command table's list keep their text. A listed command without a key
        // gets an empty one, which removes a text left from an earlier keymap.
        if (hasMenuKeyText(item.command)) item.keyText = keyTextOfCommand(item.command, prefixKeys);
    }
}

}  // namespace kelm
