/*
 * Checks quick help from the user's side: installing help files in the Quick Configuration dialog,
 * looking up the word at the cursor, and searching for a typed keyword. A help file counts as
 * installed once it has an index, which the dialog or the fixture's install() makes. For the word
 * at the cursor a single hit opens at once, while several are offered for choice.
 */
#include <gmock/gmock.h>

#include "help/help_index.h"
#include "help/help_sample.h"
#include "resources/dialogs/help_dialogs.h"
#include "support/editor_fixture.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum QuickHelpControl;
using enum QuickConfigControl;

struct QuickHelpTest : EditorFixture {
    void install(const std::string& name, const std::vector<std::string>& keywords) {
        const std::string path = writeHelpFile(work, name, "About " + name, keywords);
        buildHelpIndex(path, helpIndexPath(configuration(), path));
    }

    std::string page() { return frame().helpViewer().pageText(); }
};

TEST_F(QuickHelpTest, ANewUserInstallsTheManualAndLooksAWordUp) {
    // Two blanks on each side keep the cursor from touching a word.
    openWithCursor("one  |  two");
    run(Command::HelpQuickHelp);
    EXPECT_EQ(status(), "No word has been highlighted.");
    openWithCursor("re|gex");
    run(Command::HelpQuickHelp);
    EXPECT_THAT(status(), HasSubstr("No 'WinHelp' files are installed."));

    dialogs.expectDialog("Quick Configuration", [](DialogUser& user) {
        user.press(Key::Home);
        // The first entry is a directory: it cannot be added, but Return enters it, and Kelm.hlp
        // is there.
        EXPECT_FALSE(user.isEnabled(Add));
        user.press(Key::Return);
        user.select(Available, "Kelm.hlp");
        user.click(Add);
        EXPECT_THAT(user.items(Installed), ElementsAre("Kelm.hlp"));
        EXPECT_FALSE(user.isEnabled(Add));
    });
    run(Command::HelpQuickSetup);
    run(Command::HelpQuickHelp);
    EXPECT_EQ(frame().helpViewer().title(), "Regular expressions - Kelm Manual");
}

TEST_F(QuickHelpTest, ConfigurationWalksDirectoriesReportsABadFileAndRemoves) {
    work.write("sub/bad.HLP", "not a help file at all");
    writeHelpFile(work, "lib.v2", "Library", {"word"});
    dialogs.expectDialog("Quick Configuration", [&](DialogUser& user) {
        EXPECT_THAT(user.items(Available), ElementsAre("lib.v2.hlp", "[-Kelm-]", "[..]", "[sub]"));
        user.doubleClick(Available, 0);
        // A second double click on the same file must not list it twice.
        user.doubleClick(Available, 0);
        user.doubleClick(Available, 3);
        // Entry 3 led into sub, where the bad file is the first entry. The message is set up
        // before the double click that causes it.
        dialogs.expectMessage();
        user.doubleClick(Available, 0);
        EXPECT_THAT(user.items(Installed), ElementsAre("lib.v2.hlp"));

        user.select(Installed, 0);
        user.click(Remove);
        EXPECT_THAT(user.items(Installed), IsEmpty());
        EXPECT_FALSE(user.isEnabled(Remove));
    });
    run(Command::HelpQuickSetup);
    EXPECT_EQ(dialogs.messages.at(0).text,
              "Error processing 'bad.HLP' help file.\nUnknown help file format.");
    // Remove deleted the index of the good file, and the bad one has left none.
    EXPECT_THAT(installedHelpIndexes(configuration()), IsEmpty());
}

TEST_F(QuickHelpTest, SeveralFilesAreOfferedAndTheChosenOneOpens) {
    for (const char* name : {"a", "b", "c"}) {
        install(name, {"printf"});
    }
    // The word print is only the beginning of printf, but that is enough for a hit in all three
    // files.
    openWithCursor("pri|nt");
    dialogs.expectDialog("Quick Help", [](DialogUser& user) {
        EXPECT_THAT(user.items(Hits), ElementsAre("About a", "About b", "About c"));
        EXPECT_TRUE(user.hasFocus(Hits));
        user.doubleClick(Hits, 1);
    });
    run(Command::HelpQuickHelp);
    EXPECT_THAT(page(), HasSubstr("'print' is in the help file " + work.path("b.hlp")));
}

TEST_F(QuickHelpTest, QuickSearchStaysOpenUntilAHitOfItsKeywordIsChosen) {
    install("a", {"first"});
    install("b", {"second"});
    dialogs.expectDialog("Quick Search", [&](DialogUser& user) {
        EXPECT_FALSE(user.isEnabled(StandardControl::Ok));
        user.type(Keyword, "first");
        user.ok();
        EXPECT_THAT(user.items(Hits), ElementsAre("About a"));

        user.type(Keyword, "third");
        // The first Ok searches and empties the list, so the old hit for first cannot be opened;
        // the second has nothing to open and must leave the dialog as it is.
        user.ok();
        user.ok();
        EXPECT_THAT(user.items(Hits), IsEmpty());
        EXPECT_EQ(status(), "Topic 'third' not found.");

        user.type(Keyword, "sec");
        // Again two steps: the first Ok finds the keyword second in b, the next one opens that
        // hit.
        user.ok();
        user.ok();
    });
    run(Command::HelpQuickSearch);
    EXPECT_THAT(page(), HasSubstr("b.hlp"));
}

}  // namespace
}  // namespace kelm
