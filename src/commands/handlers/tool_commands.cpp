#include "commands/handlers/tool_commands.h"

#include "commands/command_processor.h"
#include "foundation/message_buffer.h"
#include "platform/window/frame_window.h"
#include "tools/compiler.h"
#include "tools/output/compiler_output_window.h"
#include "tools/output/project_output_window.h"
#include "tools/output/standard_output_window.h"
#include "tools/project.h"
#include "tools/tool_manager.h"

namespace kelm {
namespace {

MdiChild* findWindowOfKind(CommandProcessor& processor, WindowKind kind) {
    for (MdiChild* child : processor.parts().window.children()) {
        if (windowKind(child) == kind) return child;
    }
    return nullptr;
}

/// False when the frame has no such window.
bool activateWindowOfKind(CommandProcessor& processor, WindowKind kind) {
    MdiChild* child = findWindowOfKind(processor, kind);
    if (!child) return false;
    child->show(processor.options().displayMode);
    child->focus();
    return true;
}

/// The last compile's messages, loaded again if the user has closed their window.
CompilerOutputWindow& compilerMessages(CommandProcessor& processor) {
    if (!findWindowOfKind(processor, WindowKind::CompilerOutput)) {
        processor.parts().compiler.showResults(false);
    }
    return processor.frame().compilerOutputWindow();
}

}  // namespace

bool toolsShell(CommandProcessor& processor) {
    processor.parts().tools.runDosShell();
    return true;
}

bool toolsCommand(CommandProcessor& processor) {
    processor.parts().tools.runDosCommandLine();
    return true;
}

bool toolsExecute(CommandProcessor& processor, int number) {
    processor.parts().tools.runTool(number - 1);
    return true;
}

bool standardOutputView(CommandProcessor& processor) {
    if (!activateWindowOfKind(processor, WindowKind::StandardOutput)) {
        processor.parts().tools.showCapturedOutput();
    }
    return true;
}

bool standardOutputCopy(CommandProcessor& processor) {
    processor.frame().standardOutputWindow().copyToClipboard();
    return true;
}

bool compilerSetup(CommandProcessor& processor) {
    processor.parts().compiler.showOptionsDialog();
    return true;
}

bool compilerOutputView(CommandProcessor& processor) {
    if (!activateWindowOfKind(processor, WindowKind::CompilerOutput)) {
        processor.parts().compiler.showResults();
    }
    return true;
}

bool compilerOutputCopy(CommandProcessor& processor) {
    compilerMessages(processor).copyToClipboard();
    return true;
}

bool compilerOutputNext(CommandProcessor& processor) {
    compilerMessages(processor).nextError();
    return true;
}

bool compilerOutputPrevious(CommandProcessor& processor) {
    compilerMessages(processor).previousError();
    return true;
}

bool projectOpen(CommandProcessor& processor) {
    Project& project = processor.parts().project;
    if (!project.open()) return false;
    processor.reporter().inform(message(Text::ProjectOpened, project.currentProject()));
    return true;
}

bool projectClose(CommandProcessor& processor) {
    if (!processor.parts().project.close()) return false;
    processor.reporter().inform(message(Text::ProjectClosed));
    return true;
}

bool projectCurrent(CommandProcessor& processor) {
    const Project& project = processor.parts().project;
    const Text text = project.isLoaded() ? Text::CurrentProjectIs : Text::NoProjectOpen;
    processor.reporter().inform(message(text, project.currentProject()));
    return true;
}

bool projectMake(CommandProcessor& processor) {
    return processor.parts().project.make();
}

bool projectSetup(CommandProcessor& processor) {
    processor.parts().project.showOptionsDialog();
    return true;
}

bool projectOutputView(CommandProcessor& processor) {
    if (!activateWindowOfKind(processor, WindowKind::ProjectOutput)) {
        processor.parts().project.showResults();
    }
    return true;
}

bool projectOutputCopy(CommandProcessor& processor) {
    processor.frame().projectOutputWindow().copyToClipboard();
    return true;
}

}  // namespace kelm
