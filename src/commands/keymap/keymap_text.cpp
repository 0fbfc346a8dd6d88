/*
 * Writes keymaps as lines of text and reads them back. The text holds the marking flag, the number
 * of tables, and each table as a heading line followed by its bindings. Reading goes by white
 * space and not by line, and a stream that has failed stays failed, which ends the loops.
 */
#include "commands/keymap/keymap.h"

#include <algorithm>
#include <sstream>

#include "commands/command_table.h"
#include "foundation/ascii.h"
#include "platform/system/file_system.h"
#include "platform/system/replace_file.h"

namespace kelm {
namespace {

constexpr std::string_view lineEnd = "\r\n";

/// The two columns that begin the line of a table and of a binding.
std::string keyColumns(KeyStroke key) {
    // RETURN with Ctrl, code 13 and state 2, gives 0013 002. Streams read decimal by default, so
    // the leading zeros do no harm.
    return zeroPadded(static_cast<int>(key.keyCode), 4) + ' ' +
           zeroPadded(static_cast<int>(key.shiftState), 3) + ' ';
}

// Takes a copy, so sorting leaves the keymap's own order alone. The sort is stable, so a command's
// first key in the table stays its first, and menus show the same key after an import.
void writeTable(std::ostream& text, KeymapTable table) {
    std::ranges::stable_sort(table.bindings, {}, &KeyBinding::command);
    text << keyColumns(table.prefix) << zeroPadded(std::ssize(table.bindings), 5) << lineEnd;
    for (const KeyBinding& binding : table.bindings) {
        text << keyColumns(binding.key) << CommandTable::nameOf(binding.command) << lineEnd;
    }
}

/// Zero once the text has ended or stopped making sense.
std::uint16_t readNumber(std::istream& text) {
    std::uint16_t number = 0;
    return text >> number ? number : 0;
}

KeyStroke readKey(std::istream& text) {
    return {static_cast<Key>(readNumber(text)), static_cast<ShiftState>(readNumber(text))};
}

/// A binding may have no name, and then a number follows at once.
Command readCommand(std::istream& text) {
    std::string name;
    // Only the first character is tested, so a command name must not begin with a digit.
    if (!isDigit(static_cast<char>((text >> std::ws).peek()))) text >> name;
    return CommandTable::idOfName(name);
}

KeymapTable readTable(std::istream& text) {
    KeymapTable table{readKey(text), {}};
    const int count = readNumber(text);
    for (int index = 0; index < count && text; ++index) {
        table.bindings.push_back({readKey(text), readCommand(text)});
    }
    // All bindings counted are read before the cut to 500, so the next table starts at the right
    // place. If the text ended early, the table is filled up with Unbound entries, which lookups
    // pass over.
    table.bindings.resize(std::min(count, Keymap::maxBindings));
    return table;
}

}  // namespace

std::optional<Keymap> Keymap::importText(std::string_view path) {
    std::istringstream text(readFile(path).value_or(""));
    Keymap keymap;
    keymap.cuaMarking_ = readNumber(text) != 0;
    const int tableCount = std::min<int>(readNumber(text), maxTables);
    // An unreadable file counts as empty text and fails here. Past this point a broken text still
    // gives a keymap, with the tables read so far.
    if (!text) return std::nullopt;
    for (int index = 0; index < tableCount && text; ++index) {
        keymap.tables_.push_back(readTable(text));
    }
    return keymap;
}

bool Keymap::exportText(std::string_view path) const {
    std::ostringstream text;
    text << cuaMarking_ << lineEnd << tables_.size() << lineEnd;
    for (const KeymapTable& table : tables_) {
        writeTable(text, table);
    }
    // The text is complete in memory before the file is touched.
    return replaceFile(path, text.view());
}

}  // namespace kelm
