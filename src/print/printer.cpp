#include "print/printer.h"

#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "platform/controls/message_box.h"
#include "print/print_run.h"
#include "ui/dialogs/common_dialog_hooks.h"

namespace kelm {

bool Printer::print(const PrintJob& job) {
    const auto choice = device().runPrintDialog(commonDialogHooks(context_, DialogNumber::Print),
                                                job.title, job.selectionOnly);
    PrintOutcome outcome;
    if (choice) outcome = PrintRun(context_.owner, job, *choice, *device_).printCopies();
    device_.reset();
    if (outcome.error) reportError(job, *outcome.error);
    return outcome.succeeded();
}

void Printer::setup() {
    device().runSetupDialog(commonDialogHooks(context_, DialogNumber::PrintSetup));
}

PrintDevice& Printer::device() {
    const BusyCursor busy;
    if (!device_) device_ = std::make_unique<PrintDevice>();
    return *device_;
}

void Printer::reportError(const PrintJob& job, const std::string& reason) const {
    showMessageBox(&context_.owner, message(Text::NotPrinted, job.title, reason),
                   message(Text::PrintErrorCaption), MessageButtons::Ok, MessageIcon::Error);
}

}  // namespace kelm
