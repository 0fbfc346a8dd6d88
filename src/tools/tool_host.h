#pragma once

#include <string_view>

#include "tools/dollar_variables.h"

namespace kelm {

class Builder;
class CompilerOutputWindow;
class OutputWindow;
class ProjectOutputWindow;
class StandardOutputWindow;
class Window;

/// What the tools, the compiler, the project and their windows need of the main frame.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    // An output window is created, hidden, when it is first asked for. A new compiler window is
    // given `Compiler::attachedDocument`.
    virtual StandardOutputWindow& standardOutputWindow() = 0;
    virtual CompilerOutputWindow& compilerOutputWindow() = 0;
    virtual ProjectOutputWindow& projectOutputWindow() = 0;

    /// Looks for the file in that directory and along the include paths. Lines count from 1, and 0
    /// names none.
    virtual bool openIncludeFile(std::string_view name, std::string_view directory, int line) = 0;

    virtual DollarValues dollarValues() const = 0;

    /// Whether a build other than this one keeps its messages in the file, so that this one must
    /// write its own elsewhere.
    virtual bool isAnotherBuildsOutput(const Builder& builder, std::string_view path) const = 0;

    /// Empties the status bar's position pane.
    virtual void clearPosition() = 0;

    /// Asks as when the frame is activated: a program that the editor ran may have written a file
    /// that a document holds.
    virtual void offerReloads() = 0;
};

/// What output windows need of the command processor.
class OutputController {
public:
    virtual ~OutputController() = default;

    virtual void setActiveOutputWindow(OutputWindow* window) = 0;
    virtual void forgetOutputWindow(const OutputWindow& window) = 0;

    /// An output window reports its selected line, counted from 0, whether it is active or not.
    virtual void showCaretPosition(const Window& window, int line, int column) = 0;
};

}  // namespace kelm
