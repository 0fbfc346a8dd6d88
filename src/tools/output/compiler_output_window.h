#pragma once

#include "tools/output/build_output_window.h"

namespace kelm {

/// Shows the messages of a compile. The compiled document follows the selected error.
class CompilerOutputWindow : public BuildOutputWindow {
public:
    CompilerOutputWindow(FrameWindow& frame, OutputContext context);

    /// None when the error file cannot be opened.
    std::optional<Severity> load(const BuildOutput& output);

    /// These lead to the error or warning, in whichever file it lies.
    void nextError() { stepToError(1); }
    void previousError() { stepToError(-1); }

private:
    void onSelectionChanged() override;
    bool openSelectedLine() override;

    void stepToError(int step);
    ErrorLine parseRow(int row);
    void followInDocument(const ErrorLine& error);

    std::string compiledFile_;
};

}  // namespace kelm
