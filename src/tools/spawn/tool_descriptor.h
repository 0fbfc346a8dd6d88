#pragma once

#include <string>

#include "foundation/binary_file.h"
#include "platform/window/show_mode.h"

namespace kelm {

/// The numbers are stored in the tool file.
enum class ToolKind { DosProgram, WindowsProgram, CommandLine };

/// What to run, and how.
struct ToolDescriptor {
    /// The longest texts that a tool's record holds.
    static constexpr int maxTextLength = 255;
    static constexpr int maxMenuTextLength = 40;

    /// What a command line shows as its program.
    static constexpr std::string_view commandLineProgram = "COMMAND.COM";

    /// Fields that lie beyond the end of the data keep their defaults.
    static ToolDescriptor read(BinaryReader& reader);
    void write(BinaryWriter& writer) const;

    /// The program's file name and the arguments.
    std::string title() const;

    bool operator==(const ToolDescriptor&) const = default;

    ToolKind kind = ToolKind::DosProgram;
    ShowMode showCommand = ShowMode::Hidden;
    bool capture = true;
    bool askArguments = false;
    std::string program;
    std::string menuText;
    std::string arguments;  ///< Shell syntax, with "$" variables.
    std::string directory;  ///< Empty for the one that is current at the start.
};

}  // namespace kelm
