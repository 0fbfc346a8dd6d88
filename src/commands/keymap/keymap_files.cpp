/*
 * Stores keymaps in their binary form and reads them back. The body is a row of words: the marking
 * flag, the number of tables, then for each table its prefix, its number of bindings and the
 * bindings. Reading and writing must take the fields in the same order, since nothing in the body
 * labels them. Both find their file through keymapFile, which reports a bad name.
 */
#include "commands/keymap/keymap.h"

#include <algorithm>

#include "commands/command_table.h"
#include "commands/keymap/keymap_names.h"
#include "foundation/info_file.h"
#include "foundation/message_buffer.h"

namespace kelm {
namespace {

// In bytes: the key code, the shift state and the command, a word of two bytes each.
constexpr int bindingSize = 6;

std::optional<InfoFile> keymapFile(std::string_view name, const Configuration& configuration,
                                   Reporter& reporter) {
    const auto path = keymapFilePath(name, configuration);
    if (!path) {
        reporter.fail(message(Text::BadKeymapName));
        return std::nullopt;
    }
    return InfoFile(InfoKind::Keymap, *path, reporter, normalizedKeymapName(name));
}

KeyStroke readKey(BinaryReader& body) {
    // Braces evaluate from left to right, so the code is read before the shift state; function
    // arguments would not promise that order.
    return {static_cast<Key>(body.readWord()), static_cast<ShiftState>(body.readWord())};
}

void writeKey(BinaryWriter& body, KeyStroke key) {
    body.writeWord(static_cast<int>(key.keyCode));
    body.writeWord(static_cast<int>(key.shiftState));
}

Command readCommand(BinaryReader& body) {
    const auto command = static_cast<Command>(body.readWord());
    // A number that names no command becomes Unbound. The entry stays in the table, but lookups
    // pass over it.
    return CommandTable::nameOf(command).empty() ? Command::Unbound : command;
}

KeymapTable readTable(BinaryReader& body) {
    KeymapTable table{readKey(body), {}};
    const int stored = body.readWord();
    const int kept = std::min(stored, Keymap::maxBindings);
    for (int index = 0; index < kept; ++index) {
        table.bindings.push_back({readKey(body), readCommand(body)});
    }
    // Bindings beyond the limit are still consumed, so that the next table starts at the right
    // place: with 510 stored, 500 are kept and 60 bytes skipped.
    body.readData((stored - kept) * bindingSize);
    return table;
}

void writeTable(BinaryWriter& body, const KeymapTable& table) {
    writeKey(body, table.prefix);
    body.writeWord(std::ssize(table.bindings));
    for (const KeyBinding& binding : table.bindings) {
        writeKey(body, binding.key);
        body.writeWord(numberOf(binding.command));
    }
}

}  // namespace

std::optional<Keymap> Keymap::load(std::string_view name, const Configuration& configuration,
                                   Reporter& reporter) {
    if (name == defaultKeymapName) return Keymap(defaultBindings());
    const auto file = keymapFile(name, configuration, reporter);
    if (!file) return std::nullopt;
    return file->load([](BinaryReader& body) {
        Keymap keymap;
        keymap.cuaMarking_ = body.readWord() != 0;
        // At most 28 tables are read; the rest of the body is left unread. generate then fills
        // them in stored order, so the first table stays first.
        keymap.tables_.resize(std::min(body.readWord(), maxTables));
        std::ranges::generate(keymap.tables_, [&] { return readTable(body); });
        return keymap;
    });
}

bool Keymap::save(std::string_view name, const Configuration& configuration,
                  Reporter& reporter) const {
    BinaryWriter body;
    body.writeWord(cuaMarking_);
    body.writeWord(std::ssize(tables_));
    for (const KeymapTable& table : tables_) {
        writeTable(body, table);
    }
    const auto file = keymapFile(name, configuration, reporter);
    // False for a bad name as well as for a failed write; keymapFile has reported the former.
    return file && file->save(body);
}

}  // namespace kelm
