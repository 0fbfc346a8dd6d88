#pragma once

#include <span>
#include <string_view>

#include "resources/commands.h"

namespace kelm {

class CommandProcessor;

/// Carries out a command, and answers false when it did not act.
using CommandHandler = bool (*)(CommandProcessor&);

/// What must be there for a handler to run. The processor sees to it, so no handler checks.
enum class Needs {
    Nothing,
    Document,
    Writable,           ///< A document; one that is read-only is refused with a message.
    DocumentOrExplain,  ///< As `Document`, but the user is told when there is none.
    WritableOrExplain,
};

struct CommandTableEntry {
    Command id;
    std::string_view name;
    CommandHandler handler;
    Needs needs = Needs::Nothing;
    bool refreshAfterCommand = true;  ///< Whether the pane is then brought up to date.
};

/// Binds the number of every command to its name and its handler.
class CommandTable {
public:
    /// The commands that keys, menus and files may name, in the order of their numbers.
    static std::span<const CommandTableEntry> entries();

    static const CommandTableEntry* find(Command id);

    /// One of the commands that the processor sends to itself.
    static const CommandTableEntry* findInternal(Command id);

    /// Empty for a number that is not among the entries.
    static std::string_view nameOf(Command id);

    /// `Command::Unbound` unless an entry has exactly that name.
    static Command idOfName(std::string_view name);

    /// The commands whose menu items show their key.
    static std::span<const Command> menuKeyCommands();
};

}  // namespace kelm
