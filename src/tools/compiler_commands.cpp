#include "tools/compiler_commands.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "foundation/message_buffer.h"
#include "tools/sample_command.h"

namespace kelm {
namespace {

constexpr std::string_view genericExtensionText = "   ";

std::string keyOf(int index) {
    return "Command" + std::to_string(index);
}

CompilerCommandEntry entryFromText(const std::string& text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) return {};
    return {text.substr(0, bar), text.substr(bar + 1)};
}

std::optional<CompilerCommandEntry> commandFromSample(std::string_view text) {
    const auto sample = SampleCommand::fromSample(text);
    if (!sample) return std::nullopt;
    return CompilerCommandEntry{SampleCommand::extensionIn(text), sample->command};
}

}  // namespace

std::string CompilerCommandEntry::sampleCommand() const {
    const std::string name(SampleCommand::sampleWord);
    return SampleCommand{command, extension.empty() ? name : name + '.' + extension}.text();
}

void CompilerCommands::read(const IniFile& ini, std::string_view section) {
    for (int index = 0; index < capacity; ++index) {
        entries_[index] = entryFromText(ini.readString(section, keyOf(index)));
    }
}

void CompilerCommands::write(IniFile& ini, std::string_view section) const {
    for (int index = 0; const auto& [extension, command] : entries_) {
        ini.writeString(section, keyOf(index++), extension + '|' + command);
    }
}

std::string CompilerCommands::commandForExtension(std::string_view extension) const {
    auto index = findExtension(extension);
    if (!index) index = findExtension("");
    return index ? entries_[*index].command : "";
}

CompilerCommands::Refusal CompilerCommands::addCommand(std::string_view sample) {
    const auto free = std::ranges::find_if(entries_, &CompilerCommandEntry::isFree);
    return updateCommand(sample, static_cast<int>(free - entries_.begin()));
}

CompilerCommands::Refusal CompilerCommands::updateCommand(std::string_view sample, int index) {
    const auto entry = commandFromSample(sample);
    if (!entry) return message(Text::SampleMissing);
    if (findExtension(entry->extension).value_or(index) != index) {
        const std::string extension = upperCased(entry->extension);
        return message(Text::ExtensionAlreadyDefined,
                       extension.empty() ? genericExtensionText : extension);
    }
    if (index >= capacity) return message(Text::CommandTableFull);
    entries_[index] = *entry;
    return std::nullopt;
}

std::optional<int> CompilerCommands::findExtension(std::string_view extension) const {
    for (int index = 0; index < capacity; ++index) {
        const CompilerCommandEntry& entry = entries_[index];
        if (!entry.isFree() && equalsNoCase(entry.extension, extension)) return index;
    }
    return std::nullopt;
}

}  // namespace kelm
