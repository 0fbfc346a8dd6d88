/*
 * Runs the search, replace, goto and about dialogs inside a whole editor and checks text, cursor
 * and status line. The find and replace dialogs stay open while documents are opened and edited,
 * so a test can keep its `DialogUser` and switch documents beneath it. Keys sent through `desktop`
 * go to whatever has the focus, and a typed newline acts as Return there.
 */
#include <gmock/gmock.h>

#include "foundation/message_buffer.h"
#include "resources/dialogs/about_dialogs.h"
#include "resources/dialogs/search_dialogs.h"
#include "support/editor_fixture.h"

namespace kelm {
namespace {

using enum FindControl;
using testing::ElementsAre;

struct SearchDialogsTest : EditorFixture {
    DialogUser openDialog(Command command, std::string_view caption) {
        run(command);
        return dialogs.find(caption).value();
    }

    DialogUser openFind() { return openDialog(Command::SearchDialog, "Find"); }
    DialogUser openReplace() { return openDialog(Command::ReplaceDialog, "Replace"); }
};

TEST_F(SearchDialogsTest, FindNextStepsThroughTheActiveDocumentAndTellsOfItsEnds) {
    openWithCursor("|one two\nTwo");
    DialogUser user = openFind();
    EXPECT_FALSE(user.isEnabled(FindNext));

    desktop.type("two\n");
    EXPECT_EQ(textWithCursor(), "one |two\nTwo");
    EXPECT_EQ(status(), "Search completed.");
    // The first Return finds `Two`, as case does not count yet; the second finds nothing and
    // leaves the cursor there.
    desktop.press("Return Return");
    EXPECT_EQ(textWithCursor(), "one two\n|Two");
    EXPECT_EQ(status(), "Reached end of file. String 'two' not found.");

    // Searching up from the second word, only `Two` lies ahead, and matching case rules it out.
    openWithCursor("Two |two");
    user.click(MatchCase);
    user.click(SearchUp);
    user.click(FindNext);
    EXPECT_EQ(status(), "Reached start of file. String 'two' not found.");
    EXPECT_TRUE(user.hasFocus(FindWhat));
}

TEST_F(SearchDialogsTest, CancelKeepsTheSettingsOnlyAfterASearch) {
    openWithCursor("|text");
    // The round without a search has to come first. After a search the box stays checked, and the
    // click would then clear it.
    for (const bool searched : {false, true}) {
        DialogUser user = openFind();
        user.type(FindWhat, "x");
        user.click(MatchCase);
        if (searched) user.click(FindNext);
        user.press(Key::Escape);

        user = openFind();
        EXPECT_EQ(user.isChecked(MatchCase), searched);
        EXPECT_EQ(user.selectedText(FindWhat), searched ? "x" : "");
    }
}

TEST_F(SearchDialogsTest, ReplacesTheMatchThatWasFoundOrAllOfThem) {
    openWithCursor("|a a a");
    DialogUser user = openReplace();
    EXPECT_FALSE(user.isEnabled(Replace));

    desktop.type("a\tb\n");
    // Replaces just the match that Return found. Alt+A then switches to replacing all, which
    // leaves two for the count in the status.
    desktop.press("Alt+R");
    EXPECT_EQ(text(), "b a a");
    desktop.press("Alt+A Alt+R");
    EXPECT_EQ(text(), "b b b");
    EXPECT_EQ(status(), "Replacement completed with 2 occurrences changed.");
}

TEST_F(SearchDialogsTest, ReplaceAllSaysSoWhenItChangesNothingForALineWithoutRoom) {
    // Doubling 1000 letters would need 2000, more than the 1024 a line can hold. The short lines
    // would have room, yet they stay as they are too.
    const std::string text = "a\n" + std::string(1000, 'a') + "\na";
    openWithCursor("|" + text);
    openReplace();
    desktop.type("a\tbb\n");
    desktop.press("Alt+A Alt+R");
    EXPECT_EQ(this->text(), text);
    EXPECT_EQ(status(), message(Text::NothingReplaced, "1024"));
}

TEST_F(SearchDialogsTest, ReplaceLeavesAloneAReadOnlyDocumentThatHasBecomeActive) {
    openWithCursor("|a");
    DialogUser user = openReplace();
    // The dialog was opened over the first document but has to act on the one that is active at
    // the click.
    openWithCursor("|a a").document().setReadOnly(true);
    user.type(FindWhat, "a");
    user.click(Replace);

    EXPECT_EQ(text(), "a a");
    EXPECT_EQ(status(), message(Text::DocumentReadOnly));
}

TEST_F(SearchDialogsTest, HistoriesSurviveAnExitWithTheDialogOpen) {
    openWithCursor("|text");
    openReplace();
    desktop.type("old\tnew\n");
    restart();

    openWithCursor("|text");
    EXPECT_THAT(openFind().items(FindWhat), ElementsAre("old"));
    EXPECT_THAT(openReplace().items(ReplaceWith), ElementsAre("new"));
}

TEST_F(SearchDialogsTest, GotoLineStaysWithinTheDocumentAndOffersTheLineItReached) {
    openWithCursor("a\n|b\nc");
    const std::tuple<std::string, int, std::string> cases[] = {
        {"70000", 2, "3"}, {"0", 0, "1"}, {"2", 1, "2"}};
    // Typed numbers count from 1, indexes from 0: 70000 ends at index 2, the last line, and 0 at
    // the first. Typing must replace the offered number, since a 0 added to the 3 would not lead
    // to the first line.
    for (const auto& [typed, line, offered] : cases) {
        run(Command::LineGoto);
        desktop.type(typed + "\n");
        EXPECT_EQ(document().cursorLineIndex(), line);
        EXPECT_FALSE(dialogs.find("Goto Line"));
        EXPECT_EQ(openDialog(Command::LineGoto, "Goto Line").text(NumberControl::Number), offered);
    }
}

TEST_F(SearchDialogsTest, GotoBookmarkStaysOpenUntilItHasReachedOne) {
    openWithCursor("a\n|b\nc");
    document().setBookmark(4);
    // Moves off the marked line, so that only a real jump can bring the cursor back to `b`.
    document().gotoFirstLine();
    DialogUser user = openDialog(Command::BookMarkGoto, "Goto Bookmark");
    EXPECT_FALSE(user.isEnabled(StandardControl::Ok));

    desktop.type("12\n");
    EXPECT_EQ(status(), message(Text::BadBookmarkNumber));
    desktop.type("3\n");
    EXPECT_EQ(status(), message(Text::BookmarkNotSet));
    desktop.type("4\n");
    EXPECT_EQ(status(), "At bookmark '4'");
    EXPECT_EQ(textWithCursor(), "a\n|b\nc");
    EXPECT_FALSE(user.isOpen());
}

TEST_F(SearchDialogsTest, AboutShowsTheProductAndItsVersion) {
    dialogs.expectDialog("About Kelm", [](DialogUser& user) {
        EXPECT_EQ(user.text(AboutControl::Product), productName);
        EXPECT_THAT(user.text(AboutControl::Version), testing::EndsWith(productVersion));
        user.press(Key::Return);
        EXPECT_FALSE(user.isOpen());
    });
    run(Command::HelpAbout);
}

}  // namespace
}  // namespace kelm
