/*
 * Loads the messages of a finished build and reduces them to one severity while the lines arrive.
 * If the error file cannot be read, the window shows an explanation instead and no severity is
 * given.
 */
#include "tools/output/build_output_window.h"

#include <algorithm>

#include "foundation/message_buffer.h"
#include "platform/system/paths.h"

namespace kelm {

std::optional<Severity> BuildOutputWindow::loadMessages(const BuildOutput& output, Text activity) {
    // A failed exit status settles the outcome at once, so no line is classified.
    Severity outcome = output.failed ? Severity::Error : Severity::None;

    // A line is judged when the one below it has come, for a quote of the source is told by both.
    std::string before;
    std::optional<std::string> line;
    const auto judgeLine = [&](std::string_view after) {
        if (!line || outcome == Severity::Error) return;
        // Relies on Severity being declared in rising order, with None lowest and Error highest.
        outcome = std::max(outcome, parser_.classify(output.sourcePath, *line, {before, after}));
    };
    const auto judge = [&](std::string_view next) {
        if (outcome == Severity::Error) return false;
        // Judging must come before the shift below. With lines A, B and C, the arrival of C judges
        // B between A and C.
        judgeLine(next);
        before = line.value_or("");
        line = next;
        return true;
    };
    if (loadLines(output.errorPath, directoryOf(output.sourcePath), judge)) {
        // The last line has none below it to set off its judgement, so it is judged here.
        judgeLine("");
        return outcome;
    }

    addLine(message(Text::ErrorFileFailed, output.errorPath));
    addClosingLine(message(Text::RunFailedFirstLine, message(activity)));
    addLine(message(Text::RunFailedSecondLine));
    addLine(message(Text::RunFailedThirdLine));
    present();
    return std::nullopt;
}

std::string outcomeMessage(Text activity, Severity outcome) {
    if (outcome == Severity::None) return message(Text::CompletedSuccessfully, message(activity));
    return message(
        outcome == Severity::Error ? Text::CompletedWithErrors : Text::CompletedWithWarnings,
        message(activity));
}

}  // namespace kelm
