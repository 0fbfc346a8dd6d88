#pragma once

#include <optional>
#include <string>

#include "resources/texts.h"
#include "tools/output/output_window.h"

namespace kelm {

/// What a compile or a make has left behind.
struct BuildOutput {
    std::string sourcePath;
    std::string errorPath;
    bool failed = false;  ///< By its exit status.
};

/// An output window that tells from the messages how a build went.
class BuildOutputWindow : public OutputWindow {
protected:
    using OutputWindow::OutputWindow;

    /// Gives the gravest message, counting those for which the list has no room. When the file
    /// cannot be opened, the window comes forward to say that the `activity` has failed.
    std::optional<Severity> loadMessages(const BuildOutput& output, Text activity);
};

/// The sentence that says how a compilation or a make ended.
std::string outcomeMessage(Text activity, Severity outcome);

}  // namespace kelm
