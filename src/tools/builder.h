#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/build_settings.h"
#include "tools/output/build_output_window.h"
#include "tools/spawn/command_spawner.h"
#include "tools/tool_host.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// What the compiler and the project share: running a command on a source file, in its directory,
/// with the messages going to an error file there, and reporting the outcome.
class Builder {
public:
    virtual ~Builder() = default;

    /// From a successful start until the results are shown.
    bool isBusy() const { return !spawner_.isFinished(); }

    /// Whether that is the file that holds the messages of the last run, while they are kept.
    bool keepsOutputIn(std::string_view path) const;

protected:
    Builder(DialogContext context, ToolHost& host, std::string_view section);

    /// The command has ended.
    virtual void onFinished() = 0;

    /// Turns to another source file, or with an empty path to none, and forgets the last run.
    void deriveNames(std::string_view sourcePath);

    /// Gives the error file another name where the plain one is not free.
    void chooseErrorFile() { errorFile_ = scratchName(errorFile_); }

    /// Runs the command, or the user's run file, with `argument` naming the source file. Reports
    /// its own failures, one of the spawner with that beep.
    bool start(std::string_view command, std::string_view argument, Beep failureBeep);

    /// None while there is no source file, and while the command is running.
    std::optional<BuildOutput> output() const;

    /// Output left by an earlier run of the editor has no exit status, and is never called a
    /// success.
    void reportOutcome(std::optional<Severity> outcome, Text activity, bool withBeeps) const;

    void deleteErrorFile() const { deleteScratchFile(errorFile_); }
    void deleteBatchFile() const { deleteScratchFile(batchFile_); }

    IniFile& iniFile() const { return context_.configuration.iniFile(); }

    DialogContext context_;
    ToolHost& host_;
    BuildSettings settings_;

private:
    std::string pathOf(std::string_view name) const;
    bool isUsersFile(std::string_view name) const;
    std::string scratchName(std::string name) const;
    void deleteScratchFile(std::string_view name) const;
    std::string batchTextFor(std::string_view commandLine) const;
    bool writeBatchFile(std::string_view text);
    std::string runFileCommandLine(std::string_view argument) const;

    CommandSpawner spawner_;
    std::string sourcePath_;
    std::string errorFile_;
    std::string batchFile_;
    std::optional<int> exitStatus_;
};

}  // namespace kelm
