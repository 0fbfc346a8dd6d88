#include "tools/output/build_output_window.h"

#include <algorithm>

#include "foundation/message_buffer.h"
#include "platform/system/paths.h"

namespace kelm {

std::optional<Severity> BuildOutputWindow::loadMessages(const BuildOutput& output, Text activity) {
    Severity outcome = output.failed ? Severity::Error : Severity::None;
    const auto judge = [&](std::string_view line) {
        if (outcome == Severity::Error) return false;
        outcome = std::max(outcome, parser_.classify(output.sourcePath, line));
        return true;
    };
    if (loadLines(output.errorPath, directoryOf(output.sourcePath), judge)) return outcome;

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
