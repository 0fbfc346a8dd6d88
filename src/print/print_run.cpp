#include "print/print_run.h"

#include "foundation/message_buffer.h"
#include "foundation/write_refusal.h"

namespace kelm {
namespace {

std::optional<Text> reasonFor(PrintResult result) {
    switch (result) {
        case PrintResult::Printed: return std::nullopt;
        case PrintResult::NoDevice: return Text::PrintCancelled;
        case PrintResult::NoSpooler: return Text::NoPrinter;
        case PrintResult::SpoolerStopped: return Text::PrintAborted;
        case PrintResult::OutOfDisk: return Text::PrintOutOfDisk;
        case PrintResult::Failed: break;
    }
    return Text::PrintFailed;
}

}  // namespace

PrintRun::PrintRun(Window& owner, const PrintJob& job, const PrintChoice& choice,
                   const PrintDevice& device)
    : window_(job.window),
      choice_(choice),
      device_(device),
      spool_(device),
      abortDialog_(owner, job.title, choice) {}

PrintOutcome PrintRun::printCopies() {
    const int copiesPerDocument = choice_.toFile ? choice_.copies : 1;
    for (int copy = 0; copy < copiesPerDocument; ++copy) {
        if (const PrintOutcome outcome = printPages(); !outcome.succeeded()) return outcome;
    }
    const std::string document = spool_.finish();
    for (int copies = 0; copies < choice_.copies; copies += copiesPerDocument) {
        if (abortDialog_.pollForAbort()) return {.aborted = true};
        if (const auto reason = reasonFor(device_.deliver(document))) {
            const std::string text = message(*reason);
            return {.error = choice_.toFile ? whyNotWritten(choice_.port, text) : text};
        }
    }
    return {};
}

PrintOutcome PrintRun::printPages() {
    if (linesPerPage() <= 0 || columns() <= 0) return {.error = message(Text::NoRoomToPrint)};
    PrintPageInfo info{*this, choice_.fromPage, choice_.toPage, choice_.selectionOnly};
    if (!window_.preparePrintRange(info)) return {.error = message(Text::NothingToPrint)};
    for (bool more = true; more;) {
        if (!spool_.startPage()) return {.error = message(Text::PrintFailed)};
        more = window_.printPage(info);
        if (abortDialog_.pollForAbort()) return {.aborted = true};
    }
    return {};
}

}  // namespace kelm
