#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "shell/hand_over.h"
#include "shell/main_frame.h"
#include "support/dialog_driver.h"
#include "support/scratch_directory.h"
#include "support/test_desktop.h"
#include "view/document_window.h"

namespace kelm {

/// The whole editor on a desktop without a screen, started with a new home and no documents. The
/// current directory is `work`.
class EditorFixture : public testing::Test {
protected:
    EditorFixture();

    /// Destroys the frame, which stores the settings, and builds another on the same home.
    void restart(const CommandLine& arguments = {});
    void stop() { frame_.reset(); }

    MainFrame& frame() { return *frame_; }
    Configuration& configuration() { return frame_->configuration(); }

    /// The active child, which must be a document window.
    DocumentWindow& window();
    Document& document() { return window().document(); }

    /// Writes a file into `work` and opens it.
    DocumentWindow& open(std::string_view name, std::string_view contents);

    /// Opens a new file with these lines, and puts the cursor where the '|' is.
    DocumentWindow& openWithCursor(std::string_view text, std::string_view extension = "c");

    /// The active document's lines, parted by '\n'.
    std::string text();

    /// The same with a '|' at the cursor, after blanks if it stands beyond the end of its line.
    std::string textWithCursor();

    /// Sends the command as a menu would, and lets the editor settle.
    bool run(Command command);

    /// The status bar's message.
    std::string status();

    ScratchDirectory home;
    ScratchDirectory work;
    TestDesktop desktop;
    DialogDriver dialogs;

private:
    std::optional<InstanceChannel> channel_;
    std::optional<InstanceServer> server_;
    std::optional<MainFrame> frame_;
    int fileCount_ = 0;
};

}  // namespace kelm
