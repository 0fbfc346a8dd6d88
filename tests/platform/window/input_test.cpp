/*
 * Sends keys, mouse events, dropped files and clipboard text through a test desktop and checks
 * what arrives at the key filter, the menus and the focused pane. The fixture's filter sees
 * strokes first, records them and keeps back the bound one, and the remaining keys go on to the
 * menu bar or to the pane, which collects what was typed. Further tests cover input that waits
 * during a long operation, objects that destroy themselves in their own handlers, and the
 * conversion of text for other programs.
 */
#include <gmock/gmock.h>

#include "platform/window/clipboard.h"
#include "platform/window/timer.h"
#include "resources/menus.h"
#include "support/probe_windows.h"
#include "support/test_desktop.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public testing::Test {
protected:
    Input() {
        frame.setMenuBar(mainMenuBar(), static_cast<int>(Popup::Window), Command{1500});
        frame.show(ShowMode::Normal);
        // Returning true uses the stroke up. The bound key is held back on release as well, but
        // the command runs only when it is pressed.
        desktop.application().setKeyFilter([this](const KeyEvent& key) {
            (key.pressed ? pressed : released).push_back(key.stroke);
            if (key.stroke != boundKey) return false;
            if (key.pressed && command) command();
            return true;
        });
    }

    TestDesktop desktop;
    ProbeFrame frame;
    // Opened while the members are set up, so before the constructor shows the frame.
    ProbeChild& child = frame.open("a");
    std::vector<KeyStroke> pressed;
    std::vector<KeyStroke> released;
    KeyStroke boundKey{characterKey('E'), ShiftState::Alt};
    std::function<void()> command;
};

TEST_F(Input, KeysArriveAsVirtualKeyCodes) {
    // A character leads back to its key, so ! is the 1 key with Shift. The minus on the number pad
    // differs from the one in the main block, whereas both Enter keys give Return.
    const std::pair<std::string_view, KeyStroke> cases[] = {
        {"Shift+Tab", {Key::Tab, ShiftState::Shift}},
        {"Shift+!", {characterKey('1'), ShiftState::Shift}},
        {"Ctrl+Shift+F15", {functionKey(15), ShiftState::Control | ShiftState::Shift}},
        {"Ctrl+W", {characterKey('W'), ShiftState::Control}},
        {"Ctrl+-", {Key{0xBD}, ShiftState::Control}},
        {"Shift+}", {Key{0xDD}, ShiftState::Shift}},
        {"Num+5", {Key{0x65}}},
        {"Num+-", {Key{0x6D}}},
        {"Num+Enter", {Key::Return}},
    };
    for (const auto& [name, stroke] : cases) {
        desktop.press(name);
        // Only the last stroke counts, because a modifier can arrive as a stroke of its own before
        // it.
        EXPECT_EQ(pressed.back(), stroke) << name;
    }
    EXPECT_TRUE(child.pane.hasFocus());
}

TEST_F(Input, UnboundKeysTypeDocumentBytes) {
    desktop.type("a\xE9\x80\t");
    // Of these only Ctrl+A types something, the control byte 1. The others must leave no byte
    // behind.
    desktop.press("Delete Ctrl+1 Ctrl+A Left");
    EXPECT_EQ(child.pane.typed, "a\xE9\x80\t\x01");
}

TEST_F(Input, TheMenuBarGetsOnlyUnboundMnemonicsAndNeverKeepsTheFocus) {
    // Alt+E is bound, so the filter takes it before the menu bar can. The tap of Alt after it must
    // not draw the x away from the pane.
    desktop.press("Alt+E Alt");
    desktop.type("x");
    desktop.press("Alt+F");
    EXPECT_THAT(desktop.menuItems(), testing::Contains("Close"));

    pressed.clear();
    desktop.press("Down Esc");
    // While a menu is open its keys belong to the menu, and the filter must not see them.
    EXPECT_THAT(pressed, IsEmpty());
    desktop.type("y");
    EXPECT_EQ(child.pane.typed, "xy");

    // Down moves from the first entry to FileOpen, for which F1 asks help without choosing it.
    // Return in the menu opened afresh chooses the first entry, FileNew.
    desktop.press("Alt+F Down F1 Alt+F Return");
    EXPECT_EQ(frame.helpAskedFor, Command::FileOpen);
    EXPECT_THAT(frame.commands, ElementsAre(Command::FileNew));
}

// With the menu still open, x would choose File > Exit.
TEST_F(Input, F10OrATapOfAltLeavesAnOpenMenuAndTheBar) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Alt+F", "F10"}, {"Alt+F", "Alt"}, {"F10 F", "F10"},
        {"F10 F", "Alt"}, {"F10", "Alt"},   {"Alt+F Right", "Alt"},
    };
    std::string typed;
    for (const auto& [opening, leaving] : cases) {
        desktop.press(opening);
        desktop.press(leaving);
        desktop.type("x");
        // Each round adds one x, so a letter lost to a menu shows in the round where it happened.
        typed += 'x';
        EXPECT_EQ(child.pane.typed, typed) << opening << ", then " << leaving;
    }
    EXPECT_THAT(frame.commands, IsEmpty());

    // Alt that was held for the letter that opened the menu is no tap.
    desktop.keyDown("Alt");
    desktop.press("F");
    desktop.keyUp("Alt");
    EXPECT_THAT(desktop.menuItems(), testing::Contains("Close"));
    desktop.press("Esc Esc");
}

TEST_F(Input, InputWaitsForTheEndOfALongOperation) {
    // The condition holds once the command below pumps messages from within the filter, so all
    // this input arrives in the middle of the operation.
    desktop.when([] { return isLoopNested(); },
                 [&] {
                     desktop.type("ab");
                     desktop.click(child.pane, {5, 5});
                     desktop.requestClose(frame);
                     desktop.dropFiles(child.pane, {"/tmp/a b\xE9.c"});
                     desktop.press("Esc");
                 });
    // Only the state of the Escape key gets through to the loop and ends it. The events themselves
    // are held back, which the checks after it confirm.
    command = [&] {
        while (!isKeyDown(Key::Escape)) {
            pumpWaitingMessages();
        }
        EXPECT_EQ(child.pane.typed, "");
        EXPECT_EQ(frame.closeRequests, 0);
        EXPECT_THAT(frame.dropped, IsEmpty());
    };
    boundKey = {functionKey(2)};
    desktop.press("F2");

    // Keys, the request to close and the dropped file arrive afterwards, with Escape typed last as
    // byte 1B. The click is discarded, as the pane records no mouse event.
    EXPECT_EQ(child.pane.typed, "ab\x1B");
    EXPECT_EQ(child.pane.mouse, "");
    EXPECT_EQ(frame.closeRequests, 1);
    EXPECT_THAT(frame.dropped, ElementsAre("/tmp/a b\xE9.c"));
    EXPECT_FALSE(isKeyDown(Key::Escape));
}

TEST_F(Input, AKeyReleasedInAMenuIsStillReleasedForTheFilter) {
    desktop.keyDown("Shift");
    // Arranged in advance, because trackMenu() returns only when the menu has closed.
    desktop.whenMenuOpens([&] {
        desktop.keyUp("Shift");
        desktop.chooseItem("Paste");
    });
    const Menu menu{.items = {{Command::Undo, "&Undo"}, {}, {Command::MarkPasteEx, "&Paste"}}};
    EXPECT_EQ(frame.trackMenu(menu, {50, 50}), Command::MarkPasteEx);
    desktop.settle();
    // Shift went down before the menu opened and up inside it. The filter has to hear of the
    // release exactly once, or it would go on taking the key as held.
    EXPECT_THAT(released, ElementsAre(KeyStroke{Key::Shift}));
}

TEST_F(Input, MouseWheelAndScrollBarsReachThePane) {
    desktop.doubleClick(child.pane, {5, 5});
    EXPECT_EQ(child.pane.mouse, "down up double up ");

    child.pane.setScrollRange(Axis::Vertical, 100, 10);
    const auto [width, height] = child.pane.clientSize();
    desktop.wheel(child.pane, -1);
    // Beyond the client's width lies the scroll bar. A click halfway down is below the thumb and
    // scrolls by a page, whereas the wheel step before it gives three lines.
    desktop.click(child.pane, {width + 5, height / 2});
    using enum ScrollCode;
    EXPECT_THAT(child.pane.scrolls, ElementsAre(LineDown, LineDown, LineDown, PageDown));

    child.pane.scrolls.clear();
    // Near the upper end of the bar, where the thumb lies while the position is at the start.
    const int onThumb = 25;
    desktop.mousePress(child.pane, {width + 5, onThumb});
    desktop.mouseMove(child.pane, {width + 5, height / 2});
    desktop.mouseRelease(child.pane, {width + 5, height / 2});
    // The move gives ThumbTrack and the release ThumbPosition, so a pane can tell dragging from
    // its end.
    EXPECT_THAT(child.pane.scrolls, ElementsAre(ThumbTrack, ThumbPosition));
}

TEST_F(Input, PanesAndTimersMayDestroyThemselves) {
    struct Ephemeral : Pane {
        using Pane::Pane;
        void onPaint(Canvas&, Rect) override {}
        // Deletes the pane while its own handler is still running. The release that completes the
        // click then finds no pane, and nothing may touch the old one.
        void onButtonDown(const MouseEvent&) override { self.reset(); }
        std::unique_ptr<Ephemeral> self;
    };
    auto* pane = new Ephemeral(frame);
    pane->self.reset(pane);
    frame.dock(*pane, Edge::Left, 20);
    const WeakRef weak(pane);
    desktop.click(*pane, {5, 5});
    EXPECT_FALSE(weak);

    std::optional<Timer> timer;
    // Destroys the timer from its own callback, so nothing of the timer may be used after the
    // callback returns.
    timer.emplace(Milliseconds(1), [&] { timer.reset(); });
    EXPECT_TRUE(desktop.waitUntil([&] { return !timer; }));
}

TEST_F(Input, TheClipboardKeepsEveryByte) {
    std::string text = "a\r\nb\n";
    for (int byte = 1; byte < 256; ++byte) {
        text += static_cast<char>(byte);
    }
    // The length is given because the data contains a null byte, at which a C string would end.
    hostClipboard().put(text, "Mark", std::string("\2\0", 2));
    EXPECT_EQ(hostClipboard().text(), text);
    EXPECT_EQ(hostClipboard().data("Mark"), std::string("\2\0", 2));
    // A format that is not there gives no value, which differs from one that is present but empty.
    EXPECT_EQ(hostClipboard().data("Other"), std::nullopt);
}

TEST_F(Input, OtherProgramsGetUtf8WhereTheBytesAreUtf8AndGiveUtf8) {
    // Valid UTF-8 is passed on as it is. Other bytes are converted one by one, E9 to é and 80 to
    // the euro sign, even next to valid sequences as in the last row. Line ends become plain \n.
    const std::pair<std::string, std::string> cases[] = {
        {"na\xC3\xAFve \xC5\x82\xC3\xB3"
         "d\xC5\xBA \xE2\x82\xAC"
         "5\r\n",
         "na\xC3\xAFve \xC5\x82\xC3\xB3"
         "d\xC5\xBA \xE2\x82\xAC"
         "5\n"},
        {"caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"na\xC3\xAFve\r\ncaf\xE9 \xC3", "na\xC3\xAFve\ncaf\xC3\xA9 \xC3\x83"},
    };
    for (const auto& [bytes, seen] : cases) {
        hostClipboard().put(bytes, "Mark", "");
        EXPECT_EQ(desktop.clipboardText(), seen);
        desktop.keepClipboardText();
        // The text that others see has lost the original bytes and the \r, yet reading it back has
        // to give exactly what was put in.
        EXPECT_EQ(hostClipboard().text(), bytes);
    }

    desktop.setClipboardText("\xC3\xA9\n\xE2\x82\xAC");
    // Text from another program stays UTF-8 and only its line ends become \r\n.
    EXPECT_EQ(hostClipboard().text(), "\xC3\xA9\r\n\xE2\x82\xAC");
}

}  // namespace
}  // namespace kelm
