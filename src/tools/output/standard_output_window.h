#pragma once

#include "tools/output/output_window.h"

namespace kelm {

/// Shows what a tool or a command line wrote, or the list of a document's functions.
class StandardOutputWindow : public OutputWindow {
public:
    StandardOutputWindow(FrameWindow& frame, OutputContext context);

    /// Adds nothing when the file cannot be opened.
    bool load(const std::string& file, std::string_view directory);

private:
    bool openSelectedLine() override;
};

}  // namespace kelm
