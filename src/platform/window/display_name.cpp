/*
 * Reduces the ways of writing a display's name to one string, so that equal displays compare
 * equal. This is work on text alone; no display is contacted.
 */
#include "platform/window/display_name.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/system/paths.h"

namespace kelm {
namespace {

/// The local transport, whether written as a protocol, as a host, or left out.
constexpr std::string_view localHost = "unix";

constexpr std::string_view defaultWaylandDisplay = "wayland-0";

}  // namespace

std::string xDisplayName(std::string_view display) {
    // The last colon, as the host part may hold colons itself.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return "x11 " + std::string(display);

    std::string host(display.substr(0, colon));
    // A protocol before the slash is dropped: "tcp/Alpha:061.0" ends as "x11 alpha:61", and
    // "unix/:0" as "x11 :0".
    if (const std::size_t slash = host.find('/'); slash != std::string::npos) {
        host = host.substr(0, slash) == localHost ? "" : host.substr(slash + 1);
    }
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == localHost) host.clear();

    // X reads the number as a number, so ":061" is ":61".
    std::string_view number = display.substr(colon + 1);
    // The screen after the dot goes, since all screens belong to one display.
    number = number.substr(0, number.find('.'));
    // Stops at one digit, so "00" becomes "0" and not nothing.
    while (number.size() > 1 && number.front() == '0')
        number.remove_prefix(1);
    return "x11 " + host + ":" + std::string(number);
}

std::string waylandSocket(std::string_view display, std::string_view runtimeDirectory) {
    const std::string name(display.empty() ? defaultWaylandDisplay : display);
    // A relative name means nothing without the directory, so the answer is empty.
    if (!isAbsolutePath(name) && runtimeDirectory.empty()) return "";
    const std::string path = isAbsolutePath(name) ? name : joinPath(runtimeDirectory, name);
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace kelm
