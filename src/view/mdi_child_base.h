#pragma once

#include <string_view>

#include "foundation/reporter.h"
#include "platform/window/mdi_child.h"
#include "view/print_page_info.h"

namespace kelm {

enum class WindowKind {
    None = 664,
    Document = 666,
    CompilerOutput = 668,
    StandardOutput = 670,
    ProjectOutput = 672,
};

/// What every window inside the frame has: a kind, and a way to be printed. It shows its title on
/// the status bar when it becomes the active one.
class MdiChildBase : public MdiChild {
public:
    MdiChildBase(FrameWindow& frame, std::string_view title, WindowKind kind, Reporter& reporter);

    WindowKind windowKind() const { return windowKind_; }

    /// Gets ready for the first page of a copy. False when there is nothing to print.
    virtual bool preparePrintRange(PrintPageInfo& info);

    /// Prints one page, and tells whether another follows.
    virtual bool printPage(PrintPageInfo& info);

protected:
    void onMdiActivate() override;

    Reporter& reporter() const { return reporter_; }

private:
    Reporter& reporter_;
    WindowKind windowKind_;
};

/// `None` without a window, and for one that has been closed.
WindowKind windowKind(const MdiChild* child);

}  // namespace kelm
