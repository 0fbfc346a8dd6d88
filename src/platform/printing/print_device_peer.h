#pragma once

#include <QPrinter>

#include "platform/printing/print_device.h"

namespace kelm {

/// Holds the dialogs' choices and is never painted on: Qt can neither withdraw a document that it
/// has begun, nor tell whether the disk or the spooler took it.
struct PrintDevicePeer {
    QPrinter printer;
};

}  // namespace kelm
