#pragma once

#include <memory>
#include <string>

#include "platform/printing/print_device.h"
#include "print/print_job.h"
#include "resources/texts.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// Prints a window, which decides what goes on each page. The choice of printer and paper lasts for
/// one print.
class Printer {
public:
    explicit Printer(DialogContext context) : context_(std::move(context)) {}

    /// Runs the Print dialog first. False when the print failed, which is reported, or was aborted.
    bool print(const PrintJob& job);

    /// Runs the Print Setup dialog, for the next print.
    void setup();

private:
    PrintDevice& device();
    void reportError(const PrintJob& job, const std::string& reason) const;

    DialogContext context_;
    std::unique_ptr<PrintDevice> device_;
};

}  // namespace kelm
