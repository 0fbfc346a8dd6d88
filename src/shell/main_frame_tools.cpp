/*
 * Starts compilations and manages the output windows. Each output window is created on first
 * demand and held by a weak reference, so one that has gone is made again at the next request. The
 * file also gathers the editor state for the dollar values and tells whether a path belongs to the
 * other builder's output.
 */
#include "foundation/beep.h"
#include "shell/main_frame.h"
#include "view/document_window.h"

namespace kelm {

void MainFrame::compileActiveDocument() {
    if (compiler_.isBusy()) return beep(Beep::Information);
    DocumentWindow* window = asDocumentWindow(activeChild());
    if (!window) return statusBar_.refuse(textOf(Text::NeedsDocument));
    // A document without a name has to be saved first; if that does not succeed, nothing is
    // compiled.
    if (!window->hasFileName() && !saveDocument(*window)) return;

    // Fetched before the compiler starts, so that a new window is already attached to the
    // compiler's document.
    CompilerOutputWindow& output = compilerOutputWindow();
    compiler_.compileWindow(window->pane());
    output.showInactive();
}

template <typename Output>
Output& MainFrame::outputWindow(WeakRef<Output>& window) {
    if (!window) {
        window = &createChild<Output>(
            OutputContext{configuration_, statusBar_, clipboard_, processor_, *this});
    }
    return *window.get();
}

StandardOutputWindow& MainFrame::standardOutputWindow() {
    return outputWindow(standardOutput_);
}

ProjectOutputWindow& MainFrame::projectOutputWindow() {
    return outputWindow(projectOutput_);
}

CompilerOutputWindow& MainFrame::compilerOutputWindow() {
    // Has to be read before outputWindow fills the reference, or a new window would look like an
    // old one and stay unattached.
    const bool isNew = !compilerOutput_;
    CompilerOutputWindow& window = outputWindow(compilerOutput_);
    if (isNew) window.attachDocument(compiler_.attachedDocument());
    return window;
}

std::vector<OutputWindow*> MainFrame::outputWindows() const {
    std::vector<OutputWindow*> windows{standardOutput_.get(), compilerOutput_.get(),
                                       projectOutput_.get()};
    // References without a window give null; they are dropped so that callers get only existing
    // windows.
    std::erase(windows, nullptr);
    return windows;
}

DollarValues MainFrame::dollarValues() const {
    return {.documentPath = processor_.currentFileName(),
            .line = processor_.currentLine(),
            .column = processor_.currentColumn(),
            .word = processor_.currentWord(DollarValues::maxWordLength),
            .projectPath = project_.currentProject(),
            .homeDirectory = configuration_.directory(InstallDirectory::Home)};
}

bool MainFrame::isAnotherBuildsOutput(const Builder& builder, std::string_view path) const {
    // There are two builders: given the compiler, the project is asked, and given anything else,
    // the compiler. The cast gives both branches a common type.
    const Builder& other =
        &builder == &compiler_ ? static_cast<const Builder&>(project_) : compiler_;
    return other.keepsOutputIn(path);
}

}  // namespace kelm
