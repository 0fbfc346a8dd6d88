#include <cstdlib>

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
    const struct {
        const char* name;
        const char* display;  // none when null
    } cases[] = {
        {"none at all", nullptr},
        {"an X display that nobody serves", ":59999"},
    };
    for (const auto& [name, display] : cases) {
        leaveWithoutDisplay();
        if (display) setenv("DISPLAY", display, 1);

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
