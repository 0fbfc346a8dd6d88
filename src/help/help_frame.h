#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/help/help_viewer.h"
#include "platform/window/frame_window.h"
#include "resources/dialogs/dialog_numbers.h"

namespace kelm {

/// The editor's own help file, beside the executable.
std::string manualPath();

/// A frame with a help file, in which it answers F1 on its menus and in its dialogs.
class HelpFrame : public FrameWindow {
public:
    using FrameWindow::FrameWindow;

    void setHelpFile(std::string path) { helpFile_ = std::move(path); }
    const std::string& helpFile() const { return helpFile_; }

    /// Opens the help file at that context. Does nothing while the file is missing.
    void callWinHelp(std::string_view context);

    void onDialogHelp(DialogNumber dialog);

    /// Made when it is first asked for.
    HelpViewer& helpViewer();
    bool helpUsed() const { return viewer_.has_value(); }

protected:
    void onMenuHelp(std::optional<Command> item) override;
    void onBoxHelp() override;

    /// The viewer goes with the frame.
    bool onClose() override;

private:
    std::string helpFile_;
    std::optional<HelpViewer> viewer_;
};

}  // namespace kelm
