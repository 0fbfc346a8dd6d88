#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/frame_window.h"
#include "support/dialog_driver.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"
#include "support/test_desktop.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// The surroundings of a dialog under test: an empty home, a frame, and a driver.
struct DialogFixture : testing::Test {
    DialogFixture() { frame.show(ShowMode::Normal); }

    TestDesktop desktop;
    ScratchDirectory home;
    Configuration configuration{home.path()};
    RecordingReporter reporter;
    FrameWindow frame{"Frame"};
    DialogDriver driver;
    std::vector<DialogNumber> helpRequests;
    DialogContext context{frame, configuration, reporter,
                          [this](DialogNumber topic) { helpRequests.push_back(topic); }};
};

}  // namespace kelm
