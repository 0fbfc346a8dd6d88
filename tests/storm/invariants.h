#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/main_frame.h"
#include "support/test_desktop.h"
#include "view/document_window.h"

namespace kelm {

/// What must hold whenever the editor is at rest. A check tells what does not.
class Invariants {
public:
    using Breach = std::optional<std::string>;

    Invariants(TestDesktop& desktop, MainFrame& frame) : desktop_(desktop), frame_(frame) {}

    Breach checkTarget() const;
    Breach checkCursors() const;
    Breach checkFile();
    Breach checkPixels() const;

private:
    /// A document that was seen to hold just what this reading of its file gave.
    struct Agreement {
        WeakRef<DocumentWindow> window;
        std::string path;
        std::optional<FileStatus> status;
        std::string text;
    };

    TestDesktop& desktop_;
    MainFrame& frame_;
    std::vector<Agreement> agreements_;
};

}  // namespace kelm
