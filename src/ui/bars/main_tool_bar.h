#pragma once

#include "ui/bars/tool_bar.h"

namespace kelm {

/// The frame's toolbar. Its buttons send their commands to `FrameWindow::onCommand`.
class MainToolBar : public ToolBar {
public:
    explicit MainToolBar(FrameWindow& frame);
};

}  // namespace kelm
