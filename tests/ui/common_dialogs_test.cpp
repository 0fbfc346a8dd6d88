/*
 * Opens the file and font dialogs with scripted answers and checks the paths they return, what
 * they list and offer, and the settings they store. Expectations are queued in the driver before
 * the dialog or message they answer opens. The current directory is shared state: opening a file
 * moves it, and later bare names count from there.
 */
#include <gmock/gmock.h>

#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "support/dialog_fixture.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/font_dialog.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Pairs of a label and its patterns, split by bars. The spaces in the second pair must be trimmed,
// as the tests expect "All Files (*.*)" and "*.*".
constexpr std::string_view sourceFilter = "C Files (*.c)|*.c;*.h|All Files (*.*)   |*.*  |";

struct CommonDialogsTest : DialogFixture {
    CommonDialogsTest() { changeDirectory(files.path()); }

    ScratchDirectory files;
    OpenFileDialog open{context, "Open", sourceFilter};
    SaveFileDialog save{context, "Save", sourceFilter, DialogNumber::SaveMacro};
};

TEST_F(CommonDialogsTest, OpenGivesWholePathsAndMovesToTheirDirectory) {
    const std::string first = files.write("sub dir/Mixed Case.C", "");
    const std::string second = files.write("sub dir/Makefile", "");

    driver.expectFileDialog({"sub dir/Mixed Case.C"});
    EXPECT_EQ(open.run(), first);
    // The first run has moved into sub dir, so bare names are enough here.
    driver.expectFileDialog({"Mixed Case.C", "Makefile"});
    EXPECT_THAT(open.runMultiSelect(), testing::UnorderedElementsAre(first, second));

    EXPECT_EQ(driver.fileDialogs[0].name, "*.c;*.h");
    EXPECT_EQ(driver.fileDialogs[1].directory, files.path("sub dir"));
}

TEST_F(CommonDialogsTest, OpenRefusesAMissingFile) {
    driver.expectFileDialog({"missing.c"});
    driver.expectMessage();
    EXPECT_EQ(open.run(), std::nullopt);
}

TEST_F(CommonDialogsTest, AFileDialogChangesNoFiles) {
    files.write("a.c", "");
    driver.expectDialog("Save", [&](DialogUser& user) {
        // Walks back from the name field to the file list and tries to rename the last entry in
        // place, which the list must not do.
        user.press(Key::Tab, ShiftState::Shift);
        user.press(Key::End);
        user.press(functionKey(2));
        user.type("renamed");
        user.press(Key::Tab);
    });
    save.run("a.c");
    EXPECT_THAT(files.names(), ElementsAre("a.c"));
}

TEST_F(CommonDialogsTest, UserTypesComeFirstAndTheDefaultsOnlyWhenUsed) {
    for (const bool useDefaults : {true, false}) {
        open.setFilter(sourceFilter, "Mine|*.x|", useDefaults);
        driver.expectFileDialog({});
        open.run();
    }
    EXPECT_THAT(driver.fileDialogs[0].types,
                ElementsAre("Mine", "C Files (*.c)", "All Files (*.*)"));
    EXPECT_THAT(driver.fileDialogs[1].types, ElementsAre("Mine"));
    EXPECT_EQ(driver.fileDialogs[1].name, "*.x");
}

TEST_F(CommonDialogsTest, ATypedPatternIsOfferedAgainUntilATypeIsPicked) {
    driver.expectDialog("Open", [&](DialogUser& user) {
        user.type("*.txt");
        user.press(Key::Return);
        EXPECT_TRUE(user.isOpen());
    });
    // The second run opens with the pattern typed in the first, and picking the next type replaces
    // it by *.*; the third run then opens with that type and name.
    driver.expectDialog("Open", [&](DialogUser&) { desktop.press("Alt+T Down"); });
    driver.expectFileDialog({});
    for (int run = 0; run < 3; ++run) {
        open.run();
    }

    EXPECT_EQ(driver.fileDialogs[1].name, "*.txt");
    EXPECT_EQ(driver.fileDialogs[1].lastName, "*.*");
    EXPECT_EQ(driver.fileDialogs[2].type, "All Files (*.*)");
    EXPECT_EQ(driver.fileDialogs[2].name, "*.*");
}

TEST_F(CommonDialogsTest, PickingATypeLeavesANameAsItIs) {
    for (const std::string_view typed : {"", "typed.c"}) {
        // Built anew in each round, because a dialog remembers the type last picked and Down would
        // then start from the last one.
        SaveFileDialog save{context, "Save", "C Files (*.c)|*.c;*.h|Text Files (*.txt)|*.txt|",
                            DialogNumber::SaveMacro};
        driver.expectDialog("Save", [&](DialogUser& user) {
            if (!typed.empty()) user.type(typed);
            desktop.press("Alt+T Down Return");
        });
        EXPECT_EQ(save.run("b.c"), files.path(typed.empty() ? "b.c" : typed)) << typed;
    }
}

TEST_F(CommonDialogsTest, ATypedPatternStaysInSightInTheDirectoriesThatItLists) {
    files.write("sub/a.kw", "");
    files.write("sub/b.c", "");
    std::vector<std::string> listed;
    driver.expectDialog("Open", [&](DialogUser& user) {
        desktop.press("Alt+T Down Alt+N");
        user.type("*.kw");
        user.press(Key::Return);
        // Entering sub must not undo the pattern: All Files was picked before, yet b.c stays
        // hidden, and the name field goes back to *.kw.
        user.type("sub");
        user.press(Key::Return);
        listed = driver.listedInFileDialog();
    });
    open.run();
    EXPECT_EQ(driver.fileDialogs[0].lastName, "*.kw");
    EXPECT_THAT(listed, ElementsAre("a.kw"));
}

TEST_F(CommonDialogsTest, SaveAsksBeforeOverwritingAndNeedsItsDirectory) {
    const std::string existing = files.write("sub/old.c", "");
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        driver.expectFileDialog({"old.c"});
        driver.expectMessage(answer);
        EXPECT_EQ(save.run(existing).has_value(), answer == Answer::Yes);
    }
    EXPECT_EQ(driver.fileDialogs[0].name, "old.c");

    driver.expectFileDialog({"nowhere/new.c"});
    driver.expectMessage();
    EXPECT_EQ(save.run(), std::nullopt);

    driver.expectFileDialog({"Makefile"});
    // The dialog is still in sub from the earlier proposal, and the name gets no extension.
    EXPECT_EQ(save.run(), files.path("sub/Makefile"));
}

TEST_F(CommonDialogsTest, OddNamesAreNeverTakenForTheirNeighbours) {
    // Names that a wrong conversion could arrive at, such as a ? or U+FFFD in place of the byte
    // \xE9, which is not valid UTF-8 here. Since they all exist, a mix-up would return the wrong
    // file instead of failing.
    for (const char* neighbour : {"b.c", "caf?.c", "caf\xEF\xBF\xBD.c", "a.c", "d?/a.c"}) {
        files.write(neighbour, "");
    }
    for (const char* name : {"a\"b.c", "caf\xE9.c", "d\xE9/a.c"}) {
        const std::string path = files.write(name, "");
        changeDirectory(files.path());
        driver.expectFileDialog({name});
        EXPECT_EQ(open.run(), path);

        // The bare name works as a proposal because the open above has moved into the file's
        // directory.
        for (const std::string& proposal : {path, fileNameOf(path)}) {
            driver.expectDialog("Save", [&](DialogUser& user) {
                driver.expectMessage(Answer::Yes);
                user.press(Key::Return);
            });
            EXPECT_EQ(save.run(proposal), path);
        }
    }
}

TEST_F(CommonDialogsTest, OneFileDialogRunsAtATimeAndF1AsksForItsTopic) {
    driver.expectDialog("Save", [&](DialogUser& user) {
        // Gives nothing and needs no expectation of its own, because the Save dialog is still
        // open.
        EXPECT_EQ(open.run(), std::nullopt);
        user.press(Key::F1);
    });
    save.run();
    EXPECT_THAT(helpRequests, ElementsAre(DialogNumber::SaveMacro));
}

TEST_F(CommonDialogsTest, FontSettingsAreStoredWhetherOrNotAFontIsChosen) {
    driver.expectFontDialog(std::nullopt);
    // A cancelled dialog still writes the settings in force, here the face Courier.
    EXPECT_FALSE(FontDialog(context).run());
    EXPECT_EQ(configuration.iniFile().readString("Font Details", "Face"), "Courier");

    const auto font = FontDescription::ofPoints("Liberation Mono", 18);
    driver.expectFontDialog(font);
    EXPECT_TRUE(FontDialog(context).run());
    EXPECT_EQ(configuration.iniFile().readString("Font Details", "Face"), font.face);
    EXPECT_EQ(configuration.fontSettings().logFont.height, font.height);
    // Kept in tenths of a point, so 18 points give 180.
    EXPECT_EQ(configuration.fontSettings().pointSize, 180);
}

}  // namespace
}  // namespace kelm
