/*
 * Drives a frame with child windows on a test desktop and checks which child is active, how large
 * it is, what the caption says and where the focus lies. Tests open probe children, act through
 * the frame, the keyboard or the mouse, and let the desktop settle where the result arrives
 * through events. Children can be destroyed by closing, so tests that go on after that hold them
 * by WeakRef.
 */
#include <gmock/gmock.h>

#include "platform/controls/dialog.h"
#include "resources/menus.h"
#include "support/probe_windows.h"
#include "support/test_desktop.h"

namespace kelm {
namespace {

class Children : public testing::Test {
protected:
    void showFrame() {
        frame.show(ShowMode::Normal);
        desktop.settle();
    }

    // Declared before the frame, so that it exists when the frame is built and is still there when
    // the frame goes.
    TestDesktop desktop;
    ProbeFrame frame;
};

TEST_F(Children, TheActiveChildAndItsSizeAreRightBeforeTheFrameShows) {
    ProbeChild& first = frame.open("a", ShowMode::Maximized);
    ProbeChild& second = frame.open("b");
    EXPECT_EQ(frame.activeChild(), &second);
    first.pane.focus();
    EXPECT_EQ(frame.activeChild(), &first);
    const Size unseen = first.pane.clientSize();

    showFrame();
    EXPECT_EQ(frame.activeChild(), &first);
    // Once on opening and once on getting the focus back from the second child. Showing the frame
    // must not add a third.
    EXPECT_EQ(first.activations, 2);
    EXPECT_EQ(second.activations, 1);
    EXPECT_EQ(first.pane.clientSize(), unseen);
    desktop.type("x");
    EXPECT_EQ(first.pane.typed, "x");
}

TEST_F(Children, BeingMaximisedPassesOnUntilTheWindowsAreArranged) {
    frame.setMenuBar(mainMenuBar(), static_cast<int>(Popup::Window), Command{1500});
    showFrame();
    // Qt reads [*] in a window title as the mark of a changed document, and & marks a mnemonic in
    // menus. Both have to show as they are written.
    ProbeChild& first = frame.open("a[*]", ShowMode::Maximized);
    frame.open("b&c");
    const WeakRef third(&frame.open("d"));
    EXPECT_EQ(desktop.captionOf(frame), "Frame - [d]");

    desktop.press("Ctrl+F6");
    EXPECT_EQ(desktop.captionOf(frame), "Frame - [a[*]]");
    first.close();
    EXPECT_FALSE(first.pane.exists());
    // The third child took over when the first closed, so its new title must reach the caption of
    // the frame.
    third->setTitle("e");
    desktop.settle();
    EXPECT_EQ(desktop.captionOf(frame), "Frame - [e]");

    // A child shown this way must not take the focus from the maximised one.
    frame.createChild<ProbeChild>("behind").showInactive();
    desktop.settle();
    EXPECT_TRUE(third->pane.hasFocus());
    desktop.chooseFromMenu("Window", "1 b&c");
    EXPECT_EQ(desktop.captionOf(frame), "Frame - [b&c]");

    // Arranging ends the maximised state, so the child's title leaves the caption, while the same
    // child stays active.
    frame.cascade();
    EXPECT_EQ(desktop.captionOf(frame), "Frame");
    EXPECT_EQ(frame.activeChild()->title(), "b&c");
}

TEST_F(Children, AMaximisedChildKeepsItsSizeWhileAnotherCoversIt) {
    showFrame();
    const ProbeChild& first = frame.open("a", ShowMode::Maximized);
    desktop.settle();
    const Size full = first.pane.clientSize();
    frame.open("b");
    desktop.settle();
    EXPECT_EQ(first.pane.clientSize(), full);

    // Restoring the child in front ends the maximised state of the covered one too, which is then
    // lower than before.
    frame.activeChild()->show(ShowMode::Restored);
    desktop.settle();
    EXPECT_LT(first.pane.clientSize().height, full.height);
}

TEST_F(Children, TilesShareTheRoomAndAClickActivatesOne) {
    showFrame();
    ProbeChild& first = frame.open("a");
    ProbeChild& second = frame.open("b", ShowMode::Maximized);

    frame.tile(Tiling::Horizontal);
    // The active child comes first, so the second lies above the first, and to the left of it in
    // the vertical case.
    EXPECT_EQ(second.screenRect().bottom, first.screenRect().top);
    frame.tile(Tiling::Vertical);
    EXPECT_EQ(second.screenRect().right, first.screenRect().left);
    EXPECT_EQ(first.screenRect().height(), frame.clientSize().height);

    desktop.click(first.pane, {5, 5});
    EXPECT_EQ(frame.activeChild(), &first);
    // The click that activates the child also reaches its pane and is not used up.
    EXPECT_EQ(first.pane.mouse, "down up ");
}

TEST_F(Children, AMinimisedChildStepsAsideAndComesBackWhenShown) {
    showFrame();
    ProbeChild& first = frame.open("a");
    ProbeChild& second = frame.open("b");
    // Minimising must not lose this rectangle, which the child takes again below.
    const Rect place = second.screenRect();

    second.show(ShowMode::Minimized);
    desktop.settle();
    EXPECT_EQ(frame.activeChild(), &first);
    EXPECT_TRUE(first.pane.hasFocus());

    second.show(ShowMode::Normal);
    desktop.settle();
    EXPECT_EQ(second.screenRect(), place);
    EXPECT_TRUE(second.pane.hasFocus());
}

TEST_F(Children, RestoringByTheButtonDropsTheTitleAndFitsTheShrunkenFrame) {
    frame.setMenuBar(mainMenuBar(), static_cast<int>(Popup::Window), Command{1500});
    showFrame();
    const ProbeChild& child = frame.open("a", ShowMode::Maximized);
    frame.setBounds({0, 0, 400, 300});
    // Counted from the client area, so the negative height points at the menu bar above it, and
    // 400 - 27 = 373 lies near the right end of the shrunken frame.
    const Point restoreButton{400 - 27, -10};
    desktop.click(frame, restoreButton);
    EXPECT_EQ(desktop.captionOf(frame), "Frame");
    EXPECT_EQ(child.screenRect().size(), frame.clientSize());
}

// Qt shows its "Stay on Top" again whenever the child's state changes, and it only hides the child.
TEST_F(Children, TheMenuAtAChildsIconOffersOnlyWhatTheEditorDoes) {
    showFrame();
    ProbeChild& child = frame.open("a", ShowMode::Maximized);
    // A second change of state, after which the entry that Qt adds must still be missing.
    child.show(ShowMode::Normal);
    desktop.settle();
    desktop.openSystemMenu(child);
    EXPECT_THAT(desktop.menuItems(), testing::ElementsAre("Restore", "Move", "Size", "Minimize",
                                                          "Maximize", "-", "Close"));
    desktop.press("Escape");
}

TEST_F(Children, ActivatingAChildLeavesTheFocusWithAnotherWindow) {
    showFrame();
    ProbeChild& first = frame.open("a", ShowMode::Maximized);
    frame.open("b");
    Dialog dialog(frame, {.caption = "Modeless"});
    dialog.show();
    desktop.settle();

    first.activate();
    desktop.settle();
    EXPECT_EQ(frame.activeChild(), &first);
    // The dialog keeps the focus although the active child has changed. Only bringing the frame to
    // the front passes it on to that child's pane.
    EXPECT_FALSE(frame.hasFocus());

    frame.bringToFront();
    desktop.type("x");
    EXPECT_EQ(first.pane.typed, "x");
}

TEST_F(Children, AChildMayRefuseToClose) {
    showFrame();
    // Turns false once the child is destroyed, which is how the test tells a refused closing from
    // one that was carried out.
    const WeakRef child(&frame.open("a", ShowMode::Maximized));
    child->mayClose = false;
    desktop.requestClose(*child.get());
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isVisible());

    child->mayClose = true;
    // Ctrl+W must not close the child even though it would now agree. Ctrl+F4 below does.
    desktop.press("Ctrl+W");
    ASSERT_TRUE(child);
    desktop.press("Ctrl+F4");
    EXPECT_FALSE(child);
    EXPECT_EQ(frame.activeChild(), nullptr);
    EXPECT_EQ(desktop.captionOf(frame), "Frame");
}

}  // namespace
}  // namespace kelm
