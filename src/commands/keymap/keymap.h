#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/keymap/prefix_key_list.h"
#include "foundation/configuration.h"
#include "foundation/reporter.h"
#include "platform/window/keys.h"
#include "platform/window/menu.h"
#include "resources/commands.h"

namespace kelm {

struct KeyBinding {
    KeyStroke key;
    Command command = Command::Unbound;  ///< A binding to Unbound is passed over.

    bool operator==(const KeyBinding&) const = default;
};

/// The keys that are in force after one prefix key, or after none.
struct KeymapTable {
    KeyStroke prefix;
    std::vector<KeyBinding> bindings;

    bool operator==(const KeymapTable&) const = default;
};

/// The bindings of the built-in keymap.
std::vector<KeyBinding> defaultBindings();

/// Turns keys into commands. The first table is the one without a prefix; a prefix key makes the
/// next key look in that prefix's table instead.
class Keymap {
public:
    static constexpr int maxTables = 28;
    static constexpr int maxBindings = 500;  ///< In each table.

    Keymap() = default;
    explicit Keymap(std::vector<KeyBinding> bindings);

    /// The built-in keymap or a keymap file, by name. Reports why a file could not be read.
    static std::optional<Keymap> load(std::string_view name, const Configuration& configuration,
                                      Reporter& reporter);
    bool save(std::string_view name, const Configuration& configuration, Reporter& reporter) const;

    /// The text form, which can be edited by hand. Neither reports a failure.
    static std::optional<Keymap> importText(std::string_view path);
    bool exportText(std::string_view path) const;

    /// A command, Unbound, or PrefixTaken for a prefix key, which is pending from then on.
    Command lookup(KeyStroke key);
    bool isPrefixKey(KeyStroke key) const;
    bool isPrefixPending() const { return pendingTable_ != 0; }
    void cancelPrefix() { pendingTable_ = 0; }

    Command lookupInTable(KeyStroke prefix, KeyStroke key) const;

    /// False when there is no room for the binding or for its prefix.
    bool bind(KeyStroke prefix, KeyBinding binding);
    bool unbind(KeyStroke prefix, KeyStroke key);
    std::span<const KeymapTable> tables() const { return tables_; }

    /// Whether moving the cursor with Shift held marks text.
    bool cuaMarking() const { return cuaMarking_; }
    void setCuaMarking(bool allowed) { cuaMarking_ = allowed; }

    /// The first key that runs the command, as a menu shows it. Empty when there is none.
    std::string keyTextOfCommand(Command command, const PrefixKeyList& prefixKeys) const;
    void updateMenuKeyTexts(Menu& menu, const PrefixKeyList& prefixKeys) const;

private:
    bool selectPrefix(KeyStroke key);

    std::vector<KeymapTable> tables_;
    int pendingTable_ = 0;
    bool cuaMarking_ = true;
};

}  // namespace kelm
