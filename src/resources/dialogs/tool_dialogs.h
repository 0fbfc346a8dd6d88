#pragma once

#include <string_view>

#include "platform/controls/dialog_layout.h"

namespace kelm {

inline constexpr std::string_view findToolTitle = "Find Tool";
/// The first type lists only the programs.
inline constexpr std::string_view toolFilter = "Programs|*|All Files (*.*)  |*.*  |";
inline constexpr std::string_view openProjectTitle = "Open Project";
inline constexpr std::string_view projectFilter =
    "Text Files (*.mak)|*.mak;Makefile;GNUmakefile|All Files (*.*)   |*.*  |";

/// The controls of Tool Options, Program Arguments and DOS Command Line.
enum class ToolControl {
    Find = 100,
    Update,
    Add,
    Delete,
    Tools,
    Program,
    MenuText,
    Arguments,
    Directory,
    Dos,
    Windows,
    CommandLine,
    RunNormal,
    RunHidden,
    RunMinimized,
    RunMaximized,
    Capture,
    AskArguments,
};

DialogLayout toolOptionsLayout();
DialogLayout programArgumentsLayout();
DialogLayout dosCommandLineLayout();

/// The controls of Compiler Options and Project Options.
enum class BuildControl {
    Update = 120,
    Add,
    Delete,
    Command,
    Commands,
    OwnFile,
    OtherFile,
    RunFile,
    Debug,
    Maximised,
    Normal,
    Minimised,
    Hidden,
};

DialogLayout compilerOptionsLayout();
DialogLayout projectOptionsLayout();

}  // namespace kelm
