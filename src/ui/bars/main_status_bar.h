#pragma once

#include <optional>

#include "ui/bars/status_bar.h"

namespace kelm {

/// The frame's status bar: also the cursor position, the insert mode and macro recording.
class MainStatusBar : public StatusBar {
public:
    /// It shows the help texts of the menus and, if there is one, of the toolbar.
    MainStatusBar(FrameWindow& frame, bool use24Hour, ToolBar* toolBar = nullptr);

    void showRecording(bool recording);

    /// None without a document.
    void showInsertMode(std::optional<bool> inserting);

    /// Lines and columns count from 0, and are shown counting from 1.
    void showLine(int line);
    void showLineColumn(int line, int column);

    /// Clears the message too.
    void clearPosition();

    const std::string& positionText() const { return positionPane_.text(); }
    const std::string& insertModeText() const { return insertPane_.text(); }
    const std::string& recordingText() const { return recordingPane_.text(); }

private:
    StatusPane& positionPane_;
    StatusPane& insertPane_;
    StatusPane& recordingPane_;
};

}  // namespace kelm
