#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls/common_dialogs.h"

namespace kelm {

/// What the user asked for in the Print dialog.
struct PrintChoice {
    int fromPage = 0;  ///< Pages count from 1. Both are 0 unless a range was chosen.
    int toPage = 0;
    bool selectionOnly = false;
    int copies = 1;
    bool toFile = false;
    std::string device;
    std::string port;  ///< Where the printer stands, or the path of the file. May be empty.
};

enum class PrintResult { Printed, NoDevice, NoSpooler, SpoolerStopped, OutOfDisk, Failed };

/// The host's printer; see print_device_peer.h, which only this layer includes.
struct PrintDevicePeer;

/// A printer or a PDF file, with its paper. It starts as the default printer, and the host may take
/// a moment to find that.
class PrintDevice {
public:
    PrintDevice();
    ~PrintDevice();

    /// The dialog for paper and margins.
    void runSetupDialog(const CommonDialogHooks& hooks);

    /// The title suggests a name for the file. A selection is offered, and preferred, if there is
    /// one. None after Cancel.
    std::optional<PrintChoice> runPrintDialog(const CommonDialogHooks& hooks,
                                              std::string_view title, bool hasSelection);

    /// Queues the contents of a `PrintSpool` as one job, or replaces the file with them.
    [[nodiscard]] PrintResult deliver(std::string_view document) const;

    const PrintDevicePeer& peer() const { return *peer_; }

private:
    std::unique_ptr<PrintDevicePeer> peer_;
};

}  // namespace kelm
