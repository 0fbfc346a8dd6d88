#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/show_mode.h"

namespace kelm {

/// Stands for the command interpreter at the start of a command line, and need not exist. With
/// "/C" it runs the rest of the line; alone it is the user's shell.
inline constexpr std::string_view interpreterName = "KelmDOS.PIF";

struct ProcessRequest {
    /// Runs under the shell. Its program may be a ".BAT" file.
    std::string commandLine;
    std::string directory;

    /// Through the interpreter, a normal or maximised run gets a terminal where the host has one.
    ShowMode showMode = ShowMode::Hidden;

    /// Unless empty, is created afresh and receives both streams of the whole command.
    std::string outputFile;

    /// Unless empty, is run in place of what the ".BAT" file holds by now: it may lie where others
    /// can write.
    std::string batchText;
};

struct ProcessStart;

/// A command that has been started. It is no child of the editor and runs on when this goes away.
class Process {
public:
    static ProcessStart start(const ProcessRequest& request);

    /// Starts a command that nobody will wait for.
    static bool launch(const ProcessRequest& request);

    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// None while it runs. Never waits.
    std::optional<int> exitStatus();

private:
    Process() = default;

    int statusPipe_ = -1;
    std::string pipeDirectory_;
    std::optional<int> exitStatus_;
};

struct ProcessStart {
    std::unique_ptr<Process> process;  ///< None when it could not be started.

    /// A command in a terminal tells its end through a pipe in a directory of the user's own. When
    /// none could be made, these are the places that were tried.
    std::vector<std::string> closedDirectories;
};

}  // namespace kelm
