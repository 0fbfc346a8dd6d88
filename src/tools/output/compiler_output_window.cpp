/*
 * Lists the messages of a compile and leads from them to the source. Rows are parsed anew whenever
 * they are needed, with the compiled file's name and the neighbouring rows as context. An error in
 * the compiled file moves the attached pane through followInDocument(), while one whose file name
 * was read from the line goes through openLineFile().
 */
#include "tools/output/compiler_output_window.h"

#include "foundation/message_buffer.h"
#include "platform/window/frame_window.h"
#include "view/document_window.h"

namespace kelm {

CompilerOutputWindow::CompilerOutputWindow(FrameWindow& frame, OutputContext context)
    : BuildOutputWindow(frame, context, message(Text::CompilerOutputTitle),
                        WindowKind::CompilerOutput) {}

std::optional<Severity> CompilerOutputWindow::load(const BuildOutput& output) {
    // Set before loading, because parseRow() compares the names in the rows with it.
    compiledFile_ = output.sourcePath;
    const auto outcome = loadMessages(output, Text::CompileCommand);
    if (outcome) addClosingLine(outcomeMessage(Text::Compilation, *outcome));
    return outcome;
}

void CompilerOutputWindow::onSelectionChanged() {
    followInDocument(parseRow(list_.selection().value_or(-1)));
    OutputWindow::onSelectionChanged();
}

bool CompilerOutputWindow::openSelectedLine() {
    if (!attachedPane_) return false;
    const ErrorLine error = parseRow(list_.selection().value_or(-1));
    // A row without an error may still name a file to open; it is refused only when that fails.
    if (error.kind == Severity::None) return openNamedFile() || refuseLine(Text::LineHasNoError);

    // Line number 0 means that none was found, so the attached document is merely brought forward.
    if (!error.nameFromLine || error.lineNumber == 0) {
        attachedPane_->window().activate();
    } else if (!openLineFile({error.fileName, error.lineNumber})) {
        reporter().refuse(message(Text::FileInLineNotFound, error.fileName));
        return false;
    }
    onSelectionChanged();
    return true;
}

void CompilerOutputWindow::stepToError(int step) {
    // From row 4, a step of -1 tries rows 3, 2, 1 and 0 and stops at the first with an error or
    // warning.
    for (int row = list_.selection().value_or(0) + step; row >= 0 && row < list_.count();
         row += step) {
        const ErrorLine error = parseRow(row);
        if (error.kind == Severity::None) continue;

        list_.select(row);
        if (error.nameFromLine && error.lineNumber > 0) {
            openLineFile({error.fileName, error.lineNumber});
        }
        onSelectionChanged();
        return;
    }

    // From beyond the last error, a step back finds that one again.
    list_.select(step > 0 ? list_.count() - 1 : 0);
    showPosition();
    reporter().refuse(message(Text::NoMoreErrors));
}

ErrorLine CompilerOutputWindow::parseRow(int row) {
    return parser_.parse(compiledFile_, lineAt(row), neighboursOf(row));
}

void CompilerOutputWindow::followInDocument(const ErrorLine& error) {
    EditPane* pane = attachedPane_.get();
    if (!pane || error.nameFromLine || error.lineNumber == 0) return;
    // While this window is active it stays so, and the document moves along behind the selection.
    if (frame().activeChild() != this) pane->window().activate();
    moveToLine(*pane, error.lineNumber);
}

}  // namespace kelm
