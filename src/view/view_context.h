#pragma once

#include "platform/window/keys.h"
#include "resources/commands.h"

namespace kelm {

class ColorTable;
class Configuration;
class EditPane;
class MdiChild;
class PrivateClipboard;
class Reporter;
class Window;

/// What edit panes need of the command processor.
class PaneController {
public:
    virtual ~PaneController() = default;

    /// The pane refreshes itself afterwards.
    virtual void typeCharacter(char character, ShiftState shiftState) = 0;

    virtual void setActivePane(EditPane* pane) = 0;

    /// Every pane reports its cursor, active or not. Line and column count from 0.
    virtual void showCaretPosition(const Window& window, int line, int column) = 0;

    /// Runs a command's handler on the active pane: not counted, not recorded, and no refresh.
    virtual bool runHandler(Command command) = 0;
};

/// What document windows need of the main frame, beyond sending it commands.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    /// Asks about unsaved changes and closes the window. False when the user keeps it.
    virtual bool closeChild(MdiChild& child) = 0;
};

/// The surroundings of a document window and its pane. Passed and kept by value.
struct ViewContext {
    Configuration& configuration;
    Reporter& reporter;
    PrivateClipboard& clipboard;
    ColorTable& colorTable;
    PaneController& processor;
    DocumentHost& host;
};

}  // namespace kelm
