/*
 * Checks what the editor does about displays: how it ends without one, which running editor a
 * second start hands its file to, and which markers it leaves on disk. Real processes are started
 * with a changed environment, and the tests watch their output, exit codes, windows and files. A
 * start that hands its file over ends with 0, one without a display ends with 1, and one that
 * becomes an editor goes on running, so the exit code tells the three apart.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "desktop/real_desktop.h"

namespace kelm {
namespace {

// Changes the environment of the test process itself, which the programs it starts inherit.
void leaveWithoutDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        unsetenv(variable);
    }
}

TEST(NoDisplay, TheEditorSaysSoInOneLineAndEnds) {
    const ScratchDirectory home;
    // One empty scratch directory serves as home and as runtime directory, so whatever a failed
    // start leaves behind can be found in it.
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
        {"a platform that Qt does not have", {{"QT_QPA_PLATFORM", "kelm-none"}}},
    };
    for (const auto& [name, environment] : cases) {
        // Clears what the case before has set as well, so that each case has just its own
        // variables.
        leaveWithoutDisplay();
        for (const auto& [variable, value] : environment)
            setenv(variable, value, 1);

        // The shell joins the error output to the output that is read here, and exec puts the
        // editor in the shell's place, so the exit code is the editor's own. KELM_PROGRAM arrives
        // as $0.
        OutsideProgram editor({"sh", "-c", "exec \"$0\" a.c 2>&1", KELM_PROGRAM});
        EXPECT_EQ(editor.output(), "kelm: There is no display to show the editor on.\n") << name;
        EXPECT_TRUE(eventually([&] { return editor.exitCode().has_value(); }));
        EXPECT_EQ(editor.exitCode(), 1) << name;

        // Nor does it leave a marker of an editor that never ran.
        EXPECT_FALSE(std::filesystem::is_symlink(home.path("Kelm.socket"))) << name;
        // With an error code a missing directory gives an empty loop instead of an exception, and
        // nothing there is just what is hoped for.
        std::error_code none;
        for (const auto& entry : std::filesystem::directory_iterator(home.path("kelm"), none)) {
            ADD_FAILURE() << name << " left " << entry.path().filename();
        }
    }
}

/// Whether a window on that display has the name in its title.
bool showsOn(const std::string& display, const std::string& name) {
    // xdotool prints the number of each window it finds, so empty output means there is none.
    return !OutsideProgram({"env", "DISPLAY=" + display, "xdotool", "search", "--name", name})
                .output()
                .empty();
}

TEST_F(RealDesktop, OnlyAnEditorOnTheSameDisplayIsHandedTheFile) {
    for (const char* name : {"first.c", "second.c", "third.c", "fourth.c", "fifth.c"})
        work.write(name, "\n");
    startEditor({"first.c"}, "first.c");
    const std::string display = std::getenv("DISPLAY");

    // Other spellings of one display: for ":5" these are ":5.0" and "unix:5". Comparing the plain
    // strings would take them for different displays.
    const std::pair<std::string, std::string> sameDisplay[] = {
        {display + ".0", "second.c"},
        {"unix" + display, "third.c"},
    };
    for (const auto& [spelling, name] : sameDisplay) {
        OutsideProgram again({"env", "DISPLAY=" + spelling, KELM_PROGRAM, name});
        EXPECT_TRUE(eventually([&] { return again.exitCode().has_value(); })) << spelling;
        EXPECT_EQ(again.exitCode(), 0) << spelling;
        EXPECT_TRUE(focusComesTo(name));
    }

    // A start that shows nothing cannot tell which editor the user sees.
    OutsideProgram blind(
        {"sh", "-c", "exec env -u DISPLAY -u QT_QPA_PLATFORM \"$0\" fourth.c 2>&1", KELM_PROGRAM});
    EXPECT_EQ(blind.output(), "kelm: There is no display to show the editor on.\n");
    EXPECT_TRUE(eventually([&] { return blind.exitCode().has_value(); }));
    EXPECT_EQ(blind.exitCode(), 1);

    // On another display the start is an editor of its own. A server that resets as its last
    // client leaves would drop the editor while it connects, each time a look for its window ends.
    OutsideProgram otherServer(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    // Xvfb picks a free display itself and writes its number as a line once it is ready, so
    // reading the line also waits for the server.
    const std::string number = otherServer.readLine();
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    // Drops the line's end, so "7\n" gives ":7". The check above matters here, since size() - 1
    // would wrap around on an empty string.
    const std::string other = ":" + number.substr(0, number.size() - 1);
    OutsideProgram elsewhere({"env", "DISPLAY=" + other, KELM_PROGRAM, "fifth.c"});
    EXPECT_TRUE(eventually([&] { return showsOn(other, "fifth.c"); }));
    // Still running, so it opened the file itself instead of handing it over.
    EXPECT_FALSE(elsewhere.exitCode().has_value());
}

TEST_F(RealDesktop, AnEditorWithoutAScreenIsHandedNothing) {
    work.write("hidden.c", "\n");
    work.write("shown.c", "\n");
    OutsideProgram screenless({"env", "QT_QPA_PLATFORM=offscreen", KELM_PROGRAM, "hidden.c"});
    // Until the socket is there the second start could not find the first editor, and the test
    // would pass without showing anything.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(home.path("Kelm.socket")); }));

    startEditor({"shown.c"}, "shown.c");
    EXPECT_FALSE(screenless.exitCode().has_value());
}

TEST_F(RealDesktop, MarkersLieThereOnlyForEditorsThatRun) {
    // Sorted, because a directory lists its entries in no fixed order and two of these lists are
    // compared below. Throws if the directory is missing, so it may be called only after an editor
    // has made it.
    const auto meetingPlace = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(home.path("kelm"))) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    };
    work.write("a.c", "\n");
    startEditor({"a.c"}, "a.c");
    // SIGKILL cannot be caught, so the editor gets no chance to remove its marker.
    editor->kill(SIGKILL);
    EXPECT_TRUE(eventually([&] { return editor->exitCode().has_value(); }));
    const std::vector<std::string> crashed = meetingPlace();
    EXPECT_EQ(crashed.size(), 2u) << "a marker and a socket";

    // An editor of another home clears them, and removes its own at the end.
    const ScratchDirectory otherHome;
    // Only the editor's home changes. The directory looked into stays that of the first home, and
    // both editors leave their entries there.
    setenv("KELM_HOME", otherHome.path().c_str(), 1);
    work.write("b.c", "\n");
    startEditor({"b.c"}, "b.c");
    const std::vector<std::string> running = meetingPlace();
    EXPECT_EQ(running.size(), 2u);
    // Two entries again but other names: the old ones are gone, not merely joined by new ones.
    EXPECT_NE(running, crashed);
    press("alt+F4");
    EXPECT_TRUE(eventually([&] { return editor->exitCode().has_value(); }));
    EXPECT_EQ(editor->exitCode(), 0);
    EXPECT_TRUE(meetingPlace().empty()) << testing::PrintToString(meetingPlace());
}

}  // namespace
}  // namespace kelm
