/*
 * Builds a request from a tool or a finished command line, starts it and, if asked, awaits its
 * end. One of the `prepare` methods must come first, as `runPrepared` works on the request that
 * they leave behind. An awaited process is held in `process_`, which marks the spawner as busy,
 * while a timer calls `poll` until there is an exit status. A program started without a completion
 * is not tracked.
 */
#include "tools/spawn/command_spawner.h"

#include <utility>

#include "foundation/directory_guard.h"
#include "foundation/file_names.h"
#include "foundation/message_buffer.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/system/shell_quoting.h"
#include "platform/window/application.h"

namespace kelm {
namespace {

constexpr std::string_view captureFileName = "KelmPip.dat";
constexpr Milliseconds pollInterval{20};

std::string inHome(const Configuration& configuration, std::string_view name) {
    return configuration.directory(InstallDirectory::Home) + std::string(name);
}

std::string orCurrentDirectory(std::string_view directory) {
    return directory.empty() ? currentDirectory() : absolutePath(directory);
}

}  // namespace

CommandSpawner::CommandSpawner(const Configuration& configuration)
    : captureFile_(inHome(configuration, captureFileName)),
      pifFile_(inHome(configuration, interpreterName)) {}

std::string CommandSpawner::expandArguments(std::string_view arguments,
                                            const DollarValues& values) {
    using enum DollarExpansion::Kind;
    std::string line;
    while (!arguments.empty()) {
        const DollarExpansion expansion = expandDollarVariable(arguments, values);
        if (expansion.kind == NoVariable) {
            line += arguments.front();
        } else {
            // Both functions receive the text before and after the variable, since quotes around
            // it affect how the value has to be written.
            const auto quote = expansion.kind == FileName ? quoteFileName : quoteForShell;
            line += quote(expansion.text, line, arguments.substr(expansion.consumed));
        }
        // `consumed` must be 1 for an ordinary character, as just one was copied; 0 would keep the
        // loop from ending.
        arguments.remove_prefix(expansion.consumed);
    }
    return line;
}

std::string CommandSpawner::statusMessage(SpawnStatus status) const {
    switch (status) {
        case SpawnStatus::NoPrivateDirectory: {
            std::string places;
            for (const std::string& place : closedDirectories_) {
                places += (places.empty() ? "" : ", ") + place;
            }
            return message(Text::NoPrivateDirectory, places);
        }
        case SpawnStatus::OutputFileStands: return message(Text::ErrorFileFailed, captureFile_);
        case SpawnStatus::Started: return message(Text::SpawnOk);
        case SpawnStatus::Active: return message(Text::SpawnActive);
        case SpawnStatus::FileNotFound: return message(Text::FileNotFound);
        case SpawnStatus::DirectoryNotFound: return message(Text::DirectoryNotFound);
        case SpawnStatus::AccessDenied: return message(Text::AccessDenied);
        default: return message(Text::SpawnError);
    }
}

void CommandSpawner::prepare(const ToolDescriptor& tool, const DollarValues& values) {
    // Works on a copy, so the title shows the expanded arguments while the caller's tool keeps its
    // variables.
    ToolDescriptor expanded = tool;
    expanded.arguments = expandArguments(tool.arguments, values);

    const std::string program =
        tool.kind == ToolKind::CommandLine ? "" : quoteFileName(tool.program) + ' ';
    // This call replaces the whole request, the program and the title, so the lines that adjust
    // them for the tool have to follow it.
    prepare(program + expanded.arguments, tool.directory, tool.showCommand);
    // A Windows program is started directly, without the interpreter and its /C in front.
    if (tool.kind == ToolKind::WindowsProgram) request_.commandLine = program + expanded.arguments;
    if (tool.kind != ToolKind::CommandLine) program_ = tool.program;
    if (tool.capture) request_.outputFile = captureFile_;
    title_ = expanded.title();
}

void CommandSpawner::prepare(std::string_view commandLine, std::string_view directory,
                             ShowMode showMode, std::string_view batchText) {
    std::string line = quoteForShell(pifFile_);
    // With an empty command line the interpreter starts on its own.
    if (!commandLine.empty()) line += " /C " + std::string(commandLine);
    // Assigning a whole new request also drops the output file of an earlier tool.
    request_ = {line, orCurrentDirectory(directory), showMode};
    request_.batchText = batchText;
    program_.reset();
    title_ = commandLine;
}

SpawnStatus CommandSpawner::runPrepared(Completion completion) {
    if (!isFinished()) return SpawnStatus::Active;
    if (request_.commandLine.empty()) return SpawnStatus::Failed;

    const std::string& outputFile = request_.outputFile;
    // A failed removal matters only if the file is still there; it may simply not have existed.
    // Output left from an earlier run could otherwise be taken for that of this one.
    if (!outputFile.empty() && !removeFile(outputFile) && fileExists(outputFile)) {
        return SpawnStatus::OutputFileStands;
    }
    if (!isDirectory(request_.directory)) return SpawnStatus::DirectoryNotFound;
    // Comes after the directory test, because the program is looked for from that directory.
    if (const auto obstacle = checkProgram()) return *obstacle;
    if (!completion) return Process::launch(request_) ? SpawnStatus::Started : SpawnStatus::Failed;

    ProcessStart start = Process::start(request_);
    process_ = std::move(start.process);
    // Stored even when the start failed, since `statusMessage` lists these directories to explain
    // it.
    closedDirectories_ = std::move(start.closedDirectories);
    if (!process_) {
        return closedDirectories_.empty() ? SpawnStatus::Failed : SpawnStatus::NoPrivateDirectory;
    }
    completion_ = std::move(completion);
    pollTimer_.emplace(pollInterval, [this] { poll(); });
    return SpawnStatus::Started;
}

/// What keeps the program from starting. Nobody would hear the shell complain of it.
std::optional<SpawnStatus> CommandSpawner::checkProgram() const {
    if (!program_) return std::nullopt;
    const DirectoryGuard guard(request_.directory);
    const auto path = findProgram(*program_);
    if (!path) return SpawnStatus::FileNotFound;
    // A batch file passes without being executable itself.
    if (isExecutable(*path) || matchesWildcard(*path, "*.BAT")) return std::nullopt;
    return SpawnStatus::AccessDenied;
}

void CommandSpawner::poll() {
    // The timer keeps running, so the exit status is picked up at a later tick, once the nested
    // loop has ended.
    if (isLoopNested()) return;
    const auto exitStatus = process_->exitStatus();
    if (!exitStatus) return;

    // The completion is taken out and the process and timer are cleared before the call, so that
    // it finds the spawner finished and may start the next program. Clearing them afterwards would
    // wipe out that new start.
    const Completion completion = std::exchange(completion_, {});
    process_.reset();
    pollTimer_.reset();
    completion(*exitStatus);
}

}  // namespace kelm
