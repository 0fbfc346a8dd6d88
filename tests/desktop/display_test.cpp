#include <cstdlib>
#include <utility>
#include <vector>

#include "desktop/real_desktop.h"

namespace kelm {
namespace {

void leaveWithoutDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        unsetenv(variable);
    }
}

TEST(NoDisplay, TheEditorSaysSoInOneLineAndEnds) {
    const ScratchDirectory home;
    setenv("KELM_HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    // Those naming Wayland say the most where Qt's Wayland platform is installed, as it is here.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> environment;
    } cases[] = {
        {"none at all", {}},
        {"an X display that nobody serves", {{"DISPLAY", ":59999"}}},
        {"a Wayland socket that is not there", {{"WAYLAND_DISPLAY", "wayland-59999"}}},
        {"neither display there", {{"DISPLAY", ":59999"}, {"WAYLAND_DISPLAY", "wayland-59999"}}},
        {"a Wayland socket that is a plain file", {{"WAYLAND_DISPLAY", "Kelm.INI"}}},
        {"X chosen by the user", {{"QT_QPA_PLATFORM", "xcb"}}},
        {"Wayland chosen by the user",
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-59999"}}},
        {"a frame buffer that is not there", {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/kelm-none"}}},
        {"a list chosen by the user", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":59999"}}},
    };
    for (const auto& [name, environment] : cases) {
        leaveWithoutDisplay();
        for (const auto& [variable, value] : environment)
            setenv(variable, value, 1);

        OutsideProgram editor({"sh", "-c", "exec \"$0\" a.c 2>&1", KELM_PROGRAM});
        EXPECT_EQ(editor.output(), "kelm: There is no display to show the editor on.\n") << name;
        EXPECT_TRUE(eventually([&] { return editor.exitCode().has_value(); }));
        EXPECT_EQ(editor.exitCode(), 1) << name;
    }
}

TEST_F(RealDesktop, AStartWithoutADisplayStillHandsItsFileOver) {
    work.write("first.c", "\n");
    work.write("second.c", "\n");
    startEditor({"first.c"}, "first.c");

    OutsideProgram second(
        {"env", "-u", "DISPLAY", "-u", "QT_QPA_PLATFORM", KELM_PROGRAM, "second.c"});
    EXPECT_TRUE(eventually([&] { return second.exitCode().has_value(); }));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(focusComesTo("second.c"));
}

}  // namespace
}  // namespace kelm
