#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/ini_file.h"

namespace kelm {

/// How files of one extension are compiled. Without a command the entry is free.
struct CompilerCommandEntry {
    bool isFree() const { return command.empty(); }

    /// The command as it would compile a file called SAMPLE.
    std::string sampleCommand() const;

    std::string extension;  ///< Without its full stop. Empty in the generic entry.
    std::string command;    ///< "%s" stands for the file.
};

/// The compiler's command lines, one for each extension.
class CompilerCommands {
public:
    static constexpr int capacity = 20;

    /// Why a change was refused, as the user is to be told; none when it was made.
    using Refusal = std::optional<std::string>;

    void read(const IniFile& ini, std::string_view section);
    void write(IniFile& ini, std::string_view section) const;

    const CompilerCommandEntry& entry(int index) const { return entries_[index]; }

    /// The extension's own command, else the generic one, else the empty text.
    std::string commandForExtension(std::string_view extension) const;

    Refusal addCommand(std::string_view sample);
    Refusal updateCommand(std::string_view sample, int index);
    void removeCommand(int index) { entries_[index] = {}; }

private:
    std::optional<int> findExtension(std::string_view extension) const;

    std::array<CompilerCommandEntry, capacity> entries_;
};

}  // namespace kelm
