#pragma once

#include <string>

#include "tools/builder.h"
#include "tools/sample_command.h"

namespace kelm {

/// Runs a make program on the current project file, and shows its messages in the Project Output
/// window. The project stays open from one run of the editor to the next.
class Project : public Builder {
public:
    Project(DialogContext context, ToolHost& host);
    ~Project() override;

    bool isLoaded() const { return loaded_; }

    /// The full path of the project file.
    const std::string& currentProject() const { return currentProject_; }

    /// Asks for a project file. Like `close`, it refuses and answers false while a make runs.
    bool open();
    bool close();

    /// True when the make has started.
    bool make();

    /// Shows the last make's messages and reports its outcome.
    void showResults(bool withBeeps = false);

    void showOptionsDialog();

private:
    void onFinished() override { showResults(true); }
    bool refuseWhileBusy() const;
    void writeSettings();

    SampleCommand command_;
    std::string currentProject_;
    bool loaded_ = false;
};

}  // namespace kelm
