#pragma once

#include "foundation/ini_file.h"
#include "platform/window/frame_window.h"

namespace kelm {

/// Where the frame stands and how it is shown, from one run to the next.
struct FramePlacement {
    /// Moves the frame to where it last was. Its show state comes back only on request.
    void restoreFrameSize(FrameWindow& frame, const IniFile& ini, bool withShowState);

    /// Notes how the frame stands now.
    void follow(const FrameWindow& frame);

    void saveFrameSize(IniFile& ini) const;

    ShowMode showState = ShowMode::Normal;
    Rect normalRect;  ///< As it last stood when neither minimised nor maximised.
};

}  // namespace kelm
