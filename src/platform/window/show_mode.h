#pragma once

namespace kelm {

/// How a window or a started program appears. The numbers are stored in the settings.
enum class ShowMode {
    Hidden = 0,
    Normal = 1,
    Minimized = 2,
    Maximized = 3,
    MinimizedInactive = 7,
    Restored = 9,  ///< As it was before it was minimised or maximised.
};

}  // namespace kelm
