#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/info_file.h"
#include "platform/window/menu.h"
#include "tools/spawn/command_spawner.h"
#include "tools/tool_host.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// Keeps the user's external tools, puts them on the Tools menu and runs them, and likewise the
/// menu's own two items. One run with captured output is awaited at a time.
class ToolManager {
public:
    static constexpr int maxTools = 15;

    /// Loads the tool file.
    ToolManager(DialogContext context, ToolHost& host);

    const std::vector<ToolDescriptor>& tools() const { return tools_; }
    bool isBusy() const { return !spawner_.isFinished(); }

    /// Gives the Tools popup an item for each tool, in place of any that it had.
    void rebuildMenu(Menu& menu) const;

    /// Counted from 0. An index beyond the list does nothing.
    void runTool(int index);
    void runDosShell();
    void runDosCommandLine();

    /// Shows what the last captured run wrote.
    void showCapturedOutput(bool withBeeps = false);

    /// Saves the list if the user changed it.
    void showOptionsDialog();

private:
    InfoFile toolFile() const;
    void load();
    void save() const;
    void runCaptured(const ToolDescriptor& tool);
    void runUncaptured(const ToolDescriptor& tool);
    void reportFailure(const CommandSpawner& spawner, SpawnStatus status) const;

    DialogContext context_;
    ToolHost& host_;
    std::vector<ToolDescriptor> tools_;
    ToolDescriptor lastCommandLine_;
    CommandSpawner spawner_;
    bool hasOutput_ = false;

    /// Uncaptured runs without a window, awaited only to look at the files once they end.
    std::vector<std::unique_ptr<CommandSpawner>> unseenRuns_;
};

}  // namespace kelm
