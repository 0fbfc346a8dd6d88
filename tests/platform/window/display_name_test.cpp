/*
 * Checks that different spellings of one X display or Wayland socket give the same name, and that
 * different ones do not.
 */
#include "platform/window/display_name.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(DisplayName, IsOneForEveryWayOfWritingTheSameDisplay) {
    // The screen after the dot, leading zeros and the case of the host do not count.
    // "localhost:61" is not ":61", as it goes through TCP and not the local socket.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        // Each first list names one display; none of the second names that one.
        {{":61", ":61.0", ":61.1", "unix:61", "unix/:61", "UNIX:61.0", ":061"},
         {":62", ":6", "localhost:61", "tcp/localhost:61", "other:61", ""}},
        {{"localhost:10.0", "tcp/localhost:10", "LocalHost:10"}, {":10", "localhost:11"}},
    };
    for (const auto& [same, other] : cases) {
        for (const std::string& display : same) {
            EXPECT_EQ(xDisplayName(display), xDisplayName(same.front())) << display;
        }
        for (const std::string& display : other) {
            EXPECT_NE(xDisplayName(display), xDisplayName(same.front())) << display;
        }
    }
}

TEST(DisplayName, OfAWaylandCompositorIsItsSocket) {
    const std::string runtime = "/run/user/1000";
    const std::string first = waylandSocket("wayland-0", runtime);
    // An empty name means wayland-0. An absolute path ignores the runtime directory, and without
    // such a directory a relative name gives an empty result.
    EXPECT_EQ(waylandSocket("", runtime), first);
    EXPECT_EQ(waylandSocket("/run/user/1000/wayland-0", "/elsewhere"), first);
    EXPECT_EQ(waylandSocket("./wayland-0", runtime + "/"), first);
    EXPECT_NE(waylandSocket("wayland-1", runtime), first);
    EXPECT_NE(waylandSocket("wayland-0", "/run/user/1001"), first);
    EXPECT_EQ(waylandSocket("wayland-0", ""), "");
}

}  // namespace
}  // namespace kelm
