#pragma once

#include <optional>

#include "shell/hand_over.h"
#include "shell/main_frame.h"
#include "support/scratch_directory.h"
#include "support/test_desktop.h"

namespace kelm {

/// The whole editor in a scratch home, with a user who presses Escape in every modal dialog.
class FuzzEditor {
public:
    /// It lasts as long as the process: Qt cannot be shut down from an exit handler.
    static FuzzEditor& instance();

    /// Starts the editor if it is not running.
    MainFrame& frame();
    void stop();

    void run(Command command);

    ScratchDirectory home;
    ScratchDirectory work;
    TestDesktop desktop;
    std::optional<InstanceServer> server;

private:
    FuzzEditor();

    void dismissNextDialog();

    std::optional<InstanceChannel> channel_;
    std::optional<MainFrame> frame_;
};

}  // namespace kelm
