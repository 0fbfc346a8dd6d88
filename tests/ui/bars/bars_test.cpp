/*
 * Builds a tool bar and a status bar in a probe frame, works them with simulated mouse and keys,
 * and checks the layout, the commands that reach the frame and the texts shown. The status bar is
 * given the tool bar and lays the help text of the button under the mouse over its message. Times
 * are passed in as values, so messages expire without any waiting.
 */
#include <gmock/gmock.h>

#include "resources/menus.h"
#include "support/probe_windows.h"
#include "support/test_desktop.h"
#include "ui/bars/main_status_bar.h"
#include "ui/bars/main_tool_bar.h"
#include "ui/bars/tool_bar_button.h"

namespace kelm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr Point inside{10, 10};
constexpr Point outside{10, 60};

// The members are built in this order and destroyed in reverse, so the frame outlives the bars
// that refer to it. Both bars exist before the constructor shows the frame.
class Bars : public testing::Test {
protected:
    Bars() {
        frame.setMenuBar(mainMenuBar(), static_cast<int>(Popup::Window), Command{1500});
        frame.show(ShowMode::Normal);
        desktop.settle();
    }

    static Rect placeOn(const ToolBar& bar, const Window& control) {
        return Rect::at(bar.screenToClient(control.screenRect().origin()), control.clientSize());
    }
    BarControl& button(Command command) { return *toolBar.findControl(command); }

    TestDesktop desktop;
    ProbeFrame frame;
    MainToolBar toolBar{frame};
    MainStatusBar statusBar{frame, false, &toolBar};
};

TEST_F(Bars, ButtonsOverlapByAPixelAndGroupsKeepTheirGap) {
    EXPECT_EQ(placeOn(toolBar, button(Command::FileNew)), Rect::at({11, 3}, {23, 23}));
    // A gap of 8 follows the first group: 11 + 23 + 8 = 42. Within a group the step is 22 for
    // buttons 23 wide, which makes neighbours share one column of pixels.
    EXPECT_EQ(placeOn(toolBar, button(Command::FileOpen)).left, 11 + 23 + 8);
    EXPECT_EQ(placeOn(toolBar, button(Command::FileClose)).left, 11 + 23 + 8 + 22);
}

TEST_F(Bars, AVerticalBarSharesWhatItsEndsLeave) {
    ToolBar bar(frame, Edge::Left, 30);
    auto& shared = bar.addGroup<ShareGroup>(Placement::Share);
    auto& first = shared.add<ToolBarButton>(Command::FileNew, 0);
    auto& second = shared.add<ToolBarButton>(Command::FileOpen, 1);
    auto& last =
        bar.addGroup<SequenceGroup>(Placement::FarEnd).add<ToolBarButton>(Command::Undo, 2);
    desktop.settle();
    EXPECT_EQ(placeOn(bar, last).bottom, bar.clientSize().height - 12);
    // The first button takes the whole stretch, from 11 down to 8 above the last one, although its
    // group has two members: they share one place, and showing one hides the other.
    EXPECT_EQ(placeOn(bar, first), (Rect{3, 11, 26, placeOn(bar, last).top - 8}));

    EXPECT_TRUE(shared.showItem(Command::FileOpen, true));
    // Undo lies in the other group, so this group answers false and keeps what it shows.
    EXPECT_FALSE(shared.showItem(Command::Undo, true));
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

TEST_F(Bars, AButtonSendsItsCommandOnlyWhenReleasedInside) {
    const ProbeChild& child = frame.open("a");
    const BarControl& print = button(Command::FilePrint);
    const Point edge{1, 5};
    desktop.mousePress(print, inside);
    // The left edge tells the state: shadow while the button is down, highlight once the mouse has
    // left it, though the mouse button is still held.
    EXPECT_EQ(desktop.pixelAt(print, edge), systemColor(SystemColor::ButtonShadow));
    desktop.mouseMove(print, outside);
    EXPECT_EQ(desktop.pixelAt(print, edge), systemColor(SystemColor::ButtonHighlight));
    desktop.mouseRelease(print, outside);

    desktop.click(button(Command::FileSave), inside, MouseButton::Right);
    button(Command::FileOpen).enable(false);
    desktop.click(button(Command::FileOpen), inside);
    desktop.doubleClick(button(Command::FileNew), inside);
    // Both commands come from the double click; the release outside, the right click and the
    // disabled button send nothing.
    EXPECT_THAT(frame.commands, ElementsAre(Command::FileNew, Command::FileNew));
    EXPECT_TRUE(child.pane.hasFocus());
}

TEST_F(Bars, TogglesAlternateAndRadioButtonsReleaseTheirPartners) {
    ToolBar bar(frame, Edge::Top, 30);
    auto& group = bar.addGroup<SequenceGroup>(Placement::NearEnd);
    auto& toggle = group.add<ToolBarButton>(Command::FileNew, 0, ButtonKind::Toggle);
    auto& undo = group.add<ToolBarButton>(Command::Undo, 0, ButtonKind::Radio);
    auto& redo = group.add<ToolBarButton>(Command::Redo, 0, ButtonKind::Radio, &undo);
    // Five clicks give four commands: the second click on undo finds it down already and sends
    // nothing. redo releases undo, its partner, and the second click on toggle lets it up again.
    for (const auto* clicked : {&toggle, &undo, &undo, &redo, &toggle}) {
        desktop.click(*clicked, inside);
    }
    EXPECT_THAT(frame.commands,
                ElementsAre(Command::FileNew, Command::Undo, Command::Redo, Command::FileNew));
    EXPECT_THAT((std::vector{toggle.isDown(), undo.isDown(), redo.isDown()}),
                ElementsAre(false, false, true));
}

TEST_F(Bars, HelpTextsLieOverTheMessageForAWhile) {
    statusBar.showMessage("Saved", Clearing::Stays);
    desktop.mouseMove(button(Command::FilePrint), inside);
    EXPECT_EQ(statusBar.shownText(), "Print the current document");
    desktop.mouseMove(toolBar, {2, 2});
    EXPECT_EQ(statusBar.shownText(), "Saved");

    desktop.openMenu("File");
    desktop.pointAtItem("Close");
    EXPECT_EQ(statusBar.shownText(), "Close the current document");
    desktop.press("Esc");
    EXPECT_EQ(statusBar.shownText(), "Saved");
}

TEST_F(Bars, OnlyMessagesThatClearThemselvesExpire) {
    // Taken before the message is shown, so start + 6900ms is at most 6.9 seconds into its life,
    // while the later runningTime() + 7s is at least 7, however slowly the test runs.
    const Milliseconds start = runningTime();
    statusBar.showMessage("Brief", Clearing::Automatic);
    statusBar.expireMessage(start + 6900ms);
    EXPECT_EQ(statusBar.shownText(), "Brief");
    statusBar.expireMessage(runningTime() + 7s);
    EXPECT_EQ(statusBar.shownText(), "");

    statusBar.showMessage("Lasting", Clearing::Automatic);
    // The text is the same, but the new way of clearing must still replace the old one.
    statusBar.showMessage("Lasting", Clearing::Stays);
    statusBar.expireMessage(runningTime() + 1h);
    EXPECT_EQ(statusBar.shownText(), "Lasting");
}

TEST_F(Bars, FailuresAtStartUpComeIntoSightOneByOneAsTheUserActs) {
    statusBar.showMessage("First failure", Clearing::Stays);
    statusBar.showMessage("/work/a.c", Clearing::Automatic);
    statusBar.showMessage("", Clearing::Stays);
    EXPECT_EQ(statusBar.shownText(), "First failure");
    statusBar.showMessage("Second failure", Clearing::Stays);
    // Repeated on purpose: the second act below must bring up the third failure, not this one
    // again.
    statusBar.showMessage("Second failure", Clearing::Stays);
    statusBar.showMessage("/work/a.c", Clearing::Automatic);
    EXPECT_EQ(statusBar.shownText(), "First failure");
    statusBar.endStartUp();
    statusBar.showMessage("Third failure", Clearing::Stays);

    // A click on a button is one act, though the command it gives follows it.
    const std::pair<const char*, std::function<void()>> acts[] = {
        {"Second failure",
         [&] {
             desktop.click(button(Command::FileNew), inside);
             frame.userActed.raise(UserAct::Command);
         }},
        {"Third failure", [&] { frame.userActed.raise(UserAct::Command); }},
    };
    for (const auto& [next, perform] : acts) {
        perform();
        statusBar.showMessage("/work/a.c", Clearing::Automatic);
        EXPECT_EQ(statusBar.shownText(), next);
    }

    // A bare key press counts as an act as well. No failure is waiting any more, so from here the
    // newest message shows, even over one that stays.
    desktop.press("Shift");
    statusBar.showMessage("/work/a.c", Clearing::Automatic);
    EXPECT_EQ(statusBar.shownText(), "/work/a.c");
    statusBar.showMessage("Later failure", Clearing::Stays);
    statusBar.showMessage("/work/b.c", Clearing::Automatic);
    EXPECT_EQ(statusBar.shownText(), "/work/b.c");
}

TEST_F(Bars, PanesKeepTheirFormats) {
    statusBar.showLineColumn(0, 11);
    EXPECT_EQ(statusBar.positionText(), " L:00001 C:0012");
    statusBar.showLine(123455);
    EXPECT_EQ(statusBar.positionText(), " Line:123456");

    ClockPane clock(statusBar);
    for (const auto& [hour, text] :
         {std::pair{0, " 12:05 AM"}, {12, " 12:05 PM"}, {13, " 01:05 PM"}}) {
        clock.update({hour, 5, 9});
        EXPECT_EQ(clock.text(), text);
    }
    clock.setUse24Hour(true);
    clock.update({14, 5, 9});
    EXPECT_EQ(clock.text(), "14:05:09");
}

TEST_F(Bars, AHiddenBarGivesItsRoomToTheChildren) {
    const ProbeChild& child = frame.open("a", ShowMode::Maximized);
    desktop.settle();
    const int height = child.clientSize().height;
    toolBar.setVisible(false);
    desktop.settle();
    EXPECT_EQ(child.clientSize().height, height + 30);
}

}  // namespace
}  // namespace kelm
