/*
 * Carries the frame's rectangle and show state through the INI file. At the start
 * restoreFrameSize() reads them, follow() then keeps them up to date, and saveFrameSize() writes
 * what was last noted. The rectangle and the state are kept apart, so that a maximised frame still
 * knows its normal size.
 */
#include "shell/frame_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/window/application.h"

namespace kelm {
namespace {

constexpr std::string_view section = "Frame Size";
constexpr std::string_view stateKey = "state";

struct EdgeKey {
    std::string_view key;
    int Rect::*edge;
};

// Reading and writing share this table. Despite their names, "cx" and "cy" hold the right and
// bottom edges, not a width and a height.
constexpr EdgeKey edgeKeys[] = {
    {"x", &Rect::left}, {"y", &Rect::top}, {"cx", &Rect::right}, {"cy", &Rect::bottom}};

/// None when an edge is missing or the edges make no rectangle.
std::optional<Rect> storedRect(const IniFile& ini) {
    using Coordinate = std::numeric_limits<std::int16_t>;
    Rect rect;
    for (const auto& [key, edge] : edgeKeys) {
        // With 16-bit limits the width and height cannot overflow: 40000 is read as 32767.
        rect.*edge =
            std::clamp<int>(ini.readInt(section, key, 0), Coordinate::min(), Coordinate::max());
        if (rect.*edge == 0) return std::nullopt;
    }
    return rect.width() > 0 && rect.height() > 0 ? std::optional(rect) : std::nullopt;
}

ShowMode storedShowState(const IniFile& ini) {
    const auto state = static_cast<ShowMode>(ini.readInt(section, stateKey, 0));
    return state == ShowMode::Minimized || state == ShowMode::Maximized ? state : ShowMode::Normal;
}

/// The desktop may have shrunk since the rectangle was stored.
Rect fittedToDesktop(Rect rect) {
    const Rect desktop = desktopRect(rect);
    const Size size{std::min(rect.width(), desktop.width()),
                    std::min(rect.height(), desktop.height())};
    // The size is cut first, so that the upper limit of each clamp is not below the lower one, as
    // std::clamp requires. On a desktop from 0 to 1920, a frame 800 wide at 1800 moves to 1120.
    return Rect::at({std::clamp(rect.left, desktop.left, desktop.right - size.width),
                     std::clamp(rect.top, desktop.top, desktop.bottom - size.height)},
                    size);
}

}  // namespace

void FramePlacement::restoreFrameSize(FrameWindow& frame, const IniFile& ini, bool withShowState) {
    const std::optional<Rect> stored = storedRect(ini);
    showState = stored && withShowState ? storedShowState(ini) : ShowMode::Normal;
    normalRect = stored.value_or(frame.screenRect());
    // For another show state the frame is not moved here, but normalRect still holds the stored
    // rectangle for the next save.
    if (stored && showState == ShowMode::Normal) frame.setBounds(fittedToDesktop(normalRect));
}

void FramePlacement::follow(const FrameWindow& frame) {
    showState = frame.showMode();
    // A minimised or maximised frame must not overwrite the rectangle that it returns to.
    if (showState == ShowMode::Normal) normalRect = frame.screenRect();
}

void FramePlacement::saveFrameSize(IniFile& ini) const {
    for (const auto& [key, edge] : edgeKeys) {
        ini.writeInt(section, key, normalRect.*edge);
    }
    ini.writeInt(section, stateKey, static_cast<int>(showState));
}

}  // namespace kelm
