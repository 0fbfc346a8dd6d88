/*
 * Loads a make's messages through the base class and adds a closing line when that gives an
 * outcome; without one the list gets no closing line.
 */
#include "tools/output/project_output_window.h"

#include "foundation/message_buffer.h"

namespace kelm {

ProjectOutputWindow::ProjectOutputWindow(FrameWindow& frame, OutputContext context)
    : BuildOutputWindow(frame, context, message(Text::ProjectOutputTitle),
                        WindowKind::ProjectOutput) {}

std::optional<Severity> ProjectOutputWindow::showResults(const BuildOutput& output) {
    const auto outcome = loadMessages(output, Text::BuildProcess);
    if (outcome) addClosingLine(message(Text::CommandCompleted));
    return outcome;
}

}  // namespace kelm
