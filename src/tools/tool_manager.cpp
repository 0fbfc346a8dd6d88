#include "tools/tool_manager.h"

#include <algorithm>

#include "foundation/message_buffer.h"
#include "resources/commands.h"
#include "tools/dialogs/dos_command_line_dialog.h"
#include "tools/dialogs/program_arguments_dialog.h"
#include "tools/dialogs/tool_options_dialog.h"
#include "tools/output/standard_output_window.h"

namespace kelm {
namespace {

constexpr std::string_view toolFileName = "KelmTool.INF";
constexpr int builtInItemCount = 2;

Command toolCommand(int index) {
    return static_cast<Command>(static_cast<int>(Command::ToolsExecute1) + index);
}

}  // namespace

ToolManager::ToolManager(DialogContext context, ToolHost& host)
    : context_(std::move(context)),
      host_(host),
      lastCommandLine_{.kind = ToolKind::CommandLine,
                       .program = std::string(ToolDescriptor::commandLineProgram)},
      spawner_(context_.configuration) {
    load();
}

void ToolManager::rebuildMenu(Menu& menu) const {
    menu.items.resize(builtInItemCount);
    if (!tools_.empty()) menu.items.emplace_back();
    for (int index = 0; const ToolDescriptor& tool : tools_) {
        menu.items.push_back({toolCommand(index++), tool.menuText});
    }
}

void ToolManager::runTool(int index) {
    if (index < 0 || index >= std::ssize(tools_)) return;
    ToolDescriptor tool = tools_[index];
    if (tool.askArguments && !ProgramArgumentsDialog(context_, tool).run()) return;

    if (!tool.capture) {
        runUncaptured(tool);
    } else if (isBusy()) {
        context_.reporter.inform(message(Text::SpawnActive));
    } else {
        runCaptured(tool);
    }
}

void ToolManager::runDosShell() {
    const ToolDescriptor shell{
        .kind = ToolKind::CommandLine, .showCommand = ShowMode::Normal, .capture = false};
    context_.reporter.inform(shell.title());
    runUncaptured(shell);
}

void ToolManager::runDosCommandLine() {
    if (isBusy()) {
        context_.reporter.refuse(message(Text::SpawnActive));
    } else if (DosCommandLineDialog(context_, lastCommandLine_).run()) {
        runCaptured(lastCommandLine_);
    }
}

void ToolManager::runCaptured(const ToolDescriptor& tool) {
    spawner_.prepare(tool, host_.dollarValues());
    context_.reporter.report(Beep::Silent, spawner_.title(), Clearing::Stays);
    hasOutput_ = false;
    reportFailure(spawner_, spawner_.runPrepared([this](int) {
        hasOutput_ = true;
        showCapturedOutput(true);
        host_.offerReloads();
    }));
}

void ToolManager::runUncaptured(const ToolDescriptor& tool) {
    std::erase_if(unseenRuns_, [](const auto& run) { return run->isFinished(); });
    auto spawner = std::make_unique<CommandSpawner>(context_.configuration);
    spawner->prepare(tool, host_.dollarValues());

    // A run that shows a window takes the activation from the frame, and its end gives it back.
    const ShowMode show = tool.showCommand;
    if (show != ShowMode::Hidden && show != ShowMode::Minimized) {
        return reportFailure(*spawner, spawner->runPrepared());
    }
    reportFailure(*spawner, spawner->runPrepared([this](int) { host_.offerReloads(); }));
    if (!spawner->isFinished()) unseenRuns_.push_back(std::move(spawner));
}

void ToolManager::reportFailure(const CommandSpawner& spawner, SpawnStatus status) const {
    if (status != SpawnStatus::Started) {
        context_.reporter.refuse(spawner.statusMessage(status));
    }
}

void ToolManager::showCapturedOutput(bool withBeeps) {
    StandardOutputWindow& window = host_.standardOutputWindow();
    window.attachDocument(nullptr);
    window.present();
    if (!hasOutput_) return;

    if (window.load(spawner_.captureFile(), spawner_.workingDirectory())) {
        context_.reporter.report(withBeeps ? Beep::Information : Beep::Silent,
                                 message(Text::CommandCompleted));
    } else {
        context_.reporter.fail(message(Text::ErrorFileFailed, spawner_.captureFile()));
    }
}

void ToolManager::showOptionsDialog() {
    const std::vector<ToolDescriptor> before = tools_;
    ToolOptionsDialog(context_, tools_, maxTools).run();
    if (tools_ != before) save();
}

InfoFile ToolManager::toolFile() const {
    const std::string directory = context_.configuration.directory(InstallDirectory::Configuration);
    return {InfoKind::ToolList, directory + std::string(toolFileName), context_.reporter};
}

void ToolManager::load() {
    auto tools = toolFile().loadRecords(&BinaryReader::readByte, maxTools, ToolDescriptor::read);
    if (tools) tools_ = std::move(*tools);
}

void ToolManager::save() const {
    BinaryWriter body;
    body.writeByte(static_cast<int>(tools_.size()));
    for (const ToolDescriptor& tool : tools_) {
        tool.write(body);
    }
    toolFile().save(body);
}

}  // namespace kelm
