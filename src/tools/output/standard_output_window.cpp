/*
 * Fills the list with a program's output, and leads from a selected line to the attached document
 * or, failing that, to the base class's search.
 */
#include "tools/output/standard_output_window.h"

#include "foundation/ascii.h"
#include "foundation/message_buffer.h"
#include "view/document_window.h"

namespace kelm {

StandardOutputWindow::StandardOutputWindow(FrameWindow& frame, OutputContext context)
    : OutputWindow(frame, context, message(Text::StandardOutputTitle), WindowKind::StandardOutput) {
}

bool StandardOutputWindow::load(const std::string& file, std::string_view directory) {
    if (!loadLines(file, directory)) return false;
    addClosingLine(message(Text::CommandCompleted));
    return true;
}

/// The lines that belong to a document begin with their line numbers.
bool StandardOutputWindow::openSelectedLine() {
    const int lineNumber = leadingNumber(selectedLine());
    if (!attachedPane_ || lineNumber <= 0) return OutputWindow::openSelectedLine();
    attachedPane_->window().activate();
    moveToLine(*attachedPane_.get(), lineNumber);
    return true;
}

}  // namespace kelm
