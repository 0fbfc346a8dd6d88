#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/configuration.h"
#include "platform/system/process.h"
#include "platform/window/timer.h"
#include "tools/dollar_variables.h"
#include "tools/spawn/tool_descriptor.h"

namespace kelm {

enum class SpawnStatus {
    Started,
    Failed,
    Active,
    FileNotFound,
    DirectoryNotFound,
    AccessDenied,
    NoPrivateDirectory,  ///< None for the pipe from a terminal.
    OutputFileStands,    ///< The file that is to receive the output cannot be removed.
};

/// Turns a descriptor into a command line, starts it, and awaits one program at a time.
class CommandSpawner {
public:
    using Completion = std::function<void(int exitStatus)>;

    explicit CommandSpawner(const Configuration& configuration);

    /// The arguments with the value of each "$" variable in its place, as literal text.
    static std::string expandArguments(std::string_view arguments, const DollarValues& values);

    /// Of the last start, for a status that it gave.
    std::string statusMessage(SpawnStatus status) const;

    void prepare(const ToolDescriptor& tool, const DollarValues& values);

    /// Prepares a finished command line for the interpreter: nothing in it is replaced. The
    /// text is that of a batch file which the caller has just written.
    void prepare(std::string_view commandLine, std::string_view directory, ShowMode showMode,
                 std::string_view batchText = {});

    /// With a completion the program is awaited. The call comes from the program's loop, never in
    /// the middle of a command or under a modal dialog.
    SpawnStatus runPrepared(Completion completion = {});

    /// False from an awaited start until its completion is called.
    bool isFinished() const { return !process_; }

    const std::string& title() const { return title_; }
    const std::string& workingDirectory() const { return request_.directory; }
    const std::string& captureFile() const { return captureFile_; }

private:
    std::optional<SpawnStatus> checkProgram() const;
    void poll();

    std::string captureFile_;
    std::string pifFile_;
    std::string title_;
    std::optional<std::string> program_;  ///< None for a command line.
    ProcessRequest request_;
    std::unique_ptr<Process> process_;
    Completion completion_;
    std::optional<Timer> pollTimer_;
    std::vector<std::string> closedDirectories_;
};

}  // namespace kelm
