#include "tools/builder.h"

#include <algorithm>
#include <array>

#include "foundation/ascii.h"
#include "foundation/directory_guard.h"
#include "foundation/file_names.h"
#include "foundation/message_buffer.h"
#include "foundation/path_parts.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/system/replace_file.h"
#include "platform/system/shell_quoting.h"
#include "tools/sample_command.h"

namespace kelm {
namespace {

Beep beepFor(Severity outcome) {
    if (outcome == Severity::None) return Beep::Silent;
    return outcome == Severity::Error ? Beep::Error : Beep::Warning;
}

}  // namespace

Builder::Builder(DialogContext context, ToolHost& host, std::string_view section)
    : context_(std::move(context)),
      host_(host),
      settings_(BuildSettings::read(iniFile(), section)),
      spawner_(context_.configuration) {}

void Builder::deriveNames(std::string_view sourcePath) {
    sourcePath_ = sourcePath;
    errorFile_ = upperCased(PathParts(sourcePath).name) + ".ERR";
    batchFile_.clear();
    exitStatus_.reset();
}

bool Builder::start(std::string_view command, std::string_view argument, Beep failureBeep) {
    chooseErrorFile();
    deleteErrorFile();
    if (fileExists(pathOf(errorFile_))) {
        context_.reporter.fail(message(Text::ErrorFileFailed, errorFile_));
        return false;
    }

    const bool own = settings_.ownRunFile;
    const std::string commandLine =
        own ? commandForFile(command, argument) : runFileCommandLine(argument);
    const std::string batchText = own ? batchTextFor(commandLine) : "";
    if (own && !writeBatchFile(batchText)) return false;

    context_.reporter.report(Beep::Silent, commandLine, Clearing::Stays);
    spawner_.prepare(own ? batchFile_ : commandLine, directoryOf(sourcePath_), settings_.display,
                     batchText);
    const SpawnStatus status = spawner_.runPrepared([this](int exitStatus) {
        exitStatus_ = exitStatus;
        onFinished();
        host_.offerReloads();
    });
    if (status == SpawnStatus::Started) return true;

    context_.reporter.report(failureBeep, spawner_.statusMessage(status),
                             failureBeep == Beep::Error ? Clearing::Stays : Clearing::Automatic);
    return false;
}

bool Builder::keepsOutputIn(std::string_view path) const {
    return !sourcePath_.empty() && isSameFile(pathOf(errorFile_), path);
}

std::optional<BuildOutput> Builder::output() const {
    if (sourcePath_.empty() || isBusy()) return std::nullopt;
    return BuildOutput{sourcePath_, pathOf(errorFile_), exitStatus_.value_or(0) != 0};
}

void Builder::reportOutcome(std::optional<Severity> outcome, Text activity, bool withBeeps) const {
    if (!outcome) {
        context_.reporter.fail(message(Text::ErrorFileFailed, errorFile_));
    } else if (exitStatus_ || outcome == Severity::Error) {
        context_.reporter.report(withBeeps ? beepFor(*outcome) : Beep::Silent,
                                 outcomeMessage(activity, *outcome));
    }
}

std::string Builder::pathOf(std::string_view name) const {
    return joinPath(directoryOf(sourcePath_), name);
}

/// The source file, the active document and the project file are the user's, whatever their names.
bool Builder::isUsersFile(std::string_view name) const {
    const DollarValues values = host_.dollarValues();
    return std::ranges::any_of(
        std::array{sourcePath_, values.documentPath, values.projectPath},
        [&](const std::string& path) { return !path.empty() && isSameFile(path, pathOf(name)); });
}

/// The name itself, unless a file of the user's has it, or a compile and a make of files with the
/// same base name would share it.
std::string Builder::scratchName(std::string name) const {
    while (isUsersFile(name) || host_.isAnotherBuildsOutput(*this, pathOf(name))) {
        name.insert(name.rfind('.'), "_");
    }
    return name;
}

void Builder::deleteScratchFile(std::string_view name) const {
    if (!sourcePath_.empty() && !name.empty() && !isUsersFile(name)) removeFile(pathOf(name));
}

std::string Builder::batchTextFor(std::string_view commandLine) const {
    const std::string line = std::string(commandLine) + " > " + quoteForShell(errorFile_) + '\n';
    return settings_.debug ? line + "pause\n" : "@echo off \n" + line;
}

bool Builder::writeBatchFile(std::string_view text) {
    batchFile_ = scratchName(std::string(batchFileName));
    if (createFreshFile(pathOf(batchFile_), text)) return true;
    context_.reporter.fail(message(Text::BatchFileFailed, pathOf(batchFile_)));
    return false;
}

/// The run file is a program, which may lie beside the source, or else a command with arguments.
std::string Builder::runFileCommandLine(std::string_view argument) const {
    const DirectoryGuard guard(directoryOf(sourcePath_));
    const auto program = findProgram(settings_.runFile);
    return (program ? quoteForShell(*program) : settings_.runFile) + ' ' + quoteFileName(argument) +
           ' ' + quoteFileName(errorFile_) + ' ' + quoteFileName(PathParts(sourcePath_).name);
}

}  // namespace kelm
