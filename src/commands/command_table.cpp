#include "commands/command_table.h"

#include <algorithm>
#include <vector>

#include "commands/handlers/mark_commands.h"

namespace kelm {
namespace {

constexpr CommandTableEntry internalEntries[] = {
    {Command::MarkCUAStart, "MarkCUAStart", markCuaStart, Needs::Document},
    {Command::MarkCUAEnd, "MarkCUAEnd", markCuaEnd, Needs::Document},
};

const CommandTableEntry* findIn(std::span<const CommandTableEntry> entries, Command id) {
    const auto entry = std::ranges::lower_bound(entries, id, {}, &CommandTableEntry::id);
    return entry != entries.end() && entry->id == id ? &*entry : nullptr;
}

}  // namespace

const CommandTableEntry* CommandTable::find(Command id) {
    return findIn(entries(), id);
}

const CommandTableEntry* CommandTable::findInternal(Command id) {
    return findIn(internalEntries, id);
}

std::string_view CommandTable::nameOf(Command id) {
    const CommandTableEntry* entry = find(id);
    return entry ? entry->name : "";
}

Command CommandTable::idOfName(std::string_view name) {
    const auto entry = std::ranges::find(entries(), name, &CommandTableEntry::name);
    return entry == entries().end() ? Command::Unbound : entry->id;
}

std::span<const Command> CommandTable::menuKeyCommands() {
    using enum Command;
    static const std::vector<Command> commands = [] {
        // clang-format off
        std::vector<Command> list = {
            FileOpen, FileClose, FileSave, FileSaveAs, FilePrint, FileExit,
            Undo, Redo, MarkCutEx, MarkCopyEx, MarkPasteEx, MarkDelete,
            SearchWordCurrent, ReplaceWordCurrent, SearchNext, SearchPrevious, BraceMatch,
            LineGoto, BookMarkGoto,
            StandardOutputView, CompilerOutputView, CompilerOutputNext, CompilerOutputPrevious,
            MacroLoad, MacroSave, MacroPlay, MacroRecordToggle, MacroRepeat,
            ToolsCommand, ToolsShell, CompilerCompile, WindowNext, WindowPrevious,
            HelpIndex, HelpQuickSearch, HelpQuickHelp,
        };
        // clang-format on
        for (int slot = 0; MacroExecute1 + slot <= MacroExecute15; ++slot) {
            list.insert(list.end(), {MacroExecute1 + slot, ToolsExecute1 + slot});
        }
        return list;
    }();
    return commands;
}

}  // namespace kelm
