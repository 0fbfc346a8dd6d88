#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/outside_program.h"
#include "support/scratch_directory.h"

namespace kelm {

/// Asks again and again. False if the condition has not held after many seconds.
bool eventually(const std::function<bool()>& condition);

/// An X server with a window manager, on which the real program runs with a new home. The current
/// directory is `work`.
class RealDesktop : public testing::Test {
protected:
    void SetUp() override;

    /// Starts the editor and waits until it has the focus with that document.
    void startEditor(const Words& arguments, std::string_view title);

    /// Runs a second start to its end, and gives its exit code.
    std::optional<int> startAgain(const Words& arguments);

    /// Keys as xdotool names them, parted by blanks: "ctrl+shift+Left Return".
    void press(std::string_view keys);
    void pressHolding(const std::string& modifier, std::string_view keys);

    /// Presses them all while the editor is stopped, so that they wait for it in the frame's queue.
    void pressAhead(std::string_view keys);

    void type(std::string_view text);

    /// At a point of the window that has the focus.
    void click(int x, int y);

    std::string focusedTitle();

    /// Where the inside of the window that has the focus lies on the screen.
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    Placement focusedPlacement();

    /// Waits for the window with the focus to lie centred on that place, within a few pixels.
    testing::AssertionResult comesCentredOn(const Placement& other);

    /// These wait for the window with the focus to show the text in its title, and for a file of
    /// `work` to hold these bytes.
    testing::AssertionResult focusComesTo(std::string_view title);
    testing::AssertionResult fileBecomes(std::string_view name, std::string_view contents);

    /// Waits for one of the editor's message boxes to have the focus. The frame has their caption
    /// too for a moment, while it makes a child active, but it is larger.
    testing::AssertionResult messageBoxComes();

    /// Ends the X server, and with it the window manager, under a running editor.
    void loseDisplay();

    ScratchDirectory home;
    ScratchDirectory work;

private:
    std::optional<OutsideProgram> server_;
    std::optional<OutsideProgram> windowManager_;

protected:
    std::optional<OutsideProgram> editor;
};

}  // namespace kelm
