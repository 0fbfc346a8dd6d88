#pragma once

#include "tools/output/build_output_window.h"

namespace kelm {

/// Shows the messages of a make.
class ProjectOutputWindow : public BuildOutputWindow {
public:
    ProjectOutputWindow(FrameWindow& frame, OutputContext context);

    /// None when the error file cannot be opened.
    std::optional<Severity> showResults(const BuildOutput& output);
};

}  // namespace kelm
