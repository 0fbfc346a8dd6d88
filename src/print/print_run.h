#pragma once

#include <optional>
#include <string>

#include "platform/printing/print_spool.h"
#include "print/abort_dialog.h"
#include "print/print_job.h"
#include "resources/texts.h"

namespace kelm {

struct PrintOutcome {
    bool aborted = false;
    std::optional<std::string> error;  ///< Why the job was not printed.

    bool succeeded() const { return !aborted && !error; }
};

/// One job on its way from the window to the device, under the abort dialog.
class PrintRun : private PrintPage {
public:
    PrintRun(Window& owner, const PrintJob& job, const PrintChoice& choice,
             const PrintDevice& device);

    /// A printer gets each copy as a document of its own; a file holds them all in one.
    PrintOutcome printCopies();

private:
    int linesPerPage() const override { return spool_.rows(); }
    int columns() const override { return spool_.columns(); }
    void printRow(int row, std::string_view text) override { spool_.drawRow(row, text); }

    PrintOutcome printPages();

    MdiChildBase& window_;
    const PrintChoice& choice_;
    const PrintDevice& device_;
    PrintSpool spool_;
    AbortDialog abortDialog_;
};

}  // namespace kelm
