/*
 * Tests the list of macros that users add to the Macros menu: its file, the menu built from it and
 * the dialog that edits it. The fixture writes a file, constructs a list that reads it, and either
 * inspects the items or runs the dialog with a script that plays the user. The changed list is
 * written back when the dialog is done, so tests compare the file afterwards. The file body is one
 * count byte followed by records of fixed size.
 */
#include "commands/macros/macro_menu_list.h"

#include <gmock/gmock.h>

#include "foundation/message_buffer.h"
#include "resources/dialogs/macro_dialogs.h"
#include "resources/menus.h"
#include "support/dialog_fixture.h"
#include "support/info_bytes.h"

namespace kelm {
namespace {

using enum MacroControl;
using testing::ElementsAre;

constexpr std::string_view listFile = "kConfig/KelmMac.INF";

// A record is 41 + 256 = 297 bytes, the zero-padded menu text followed by the path.
std::string record(std::string_view menuText, std::string_view path) {
    return field(menuText, 41) + field(path, 256);
}

struct MacroMenu : DialogFixture {
    MacroMenuList listOf(int count, const std::string& records) {
        return listFrom(infoHeader("FILE_MACROINFO") + static_cast<char>(count) + records);
    }

    MacroMenuList listFrom(const std::string& bytes) {
        home.write(listFile, bytes);
        return MacroMenuList(context);
    }

    void inDialog(MacroMenuList& list, DialogDriver::Script script) {
        driver.expectDialog("Macro Options", std::move(script));
        list.runOptionsDialog();
    }

    void enter(DialogUser& user, std::string_view menuText, const std::string& path) {
        // The answer must be queued before the click, because Find opens the file dialog at once.
        // The text then goes to whichever control has the focus, since none is named.
        driver.expectFileDialog({path});
        user.click(Find);
        user.type(menuText);
    }

    std::string savedBody() const { return home.read(listFile).substr(infoHeaderSize); }

    // Both macros are empty files: adding an item needs a file that exists, not one with steps.
    const std::string first = home.write("first.mac", "");
    const std::string second = home.write("Second One.mac", "");
};

TEST_F(MacroMenu, ItemsFollowOneSeparatorHoweverOftenRebuilt) {
    MenuBar menuBar = mainMenuBar();
    Menu& menu = popupOf(menuBar, Popup::Macros);
    // A reference, so the checks see the menu as each rebuild leaves it.
    const std::vector<MenuItem>& items = menu.items;
    listOf(0, "").rebuildMenu(menu);
    EXPECT_EQ(items.size(), 6u);

    listOf(1, record("Old", first)).rebuildMenu(menu);
    listOf(2, record("One", first) + record("Two", second)).rebuildMenu(menu);
    // Six fixed items, one separator and two macros make nine; the item Old from the previous
    // rebuild is gone.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_TRUE(items[6].isSeparator());
    EXPECT_EQ(items[8].label, "Two");
    EXPECT_EQ(items[8].command, Command::MacroExecute2);

    listOf(0, "").rebuildMenu(menu);
    // Once added, the separator stays when the list becomes empty, whereas a menu that had no
    // macros gets none.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_TRUE(items[6].isSeparator());
}

TEST_F(MacroMenu, ADamagedFileGivesItsWholeItems) {
    const std::string records = record("One", first) + record("Two", second);
    const std::string whole = infoHeader("FILE_MACROINFO") + '\2' + records;
    // Start of the second record: header, count byte and one record of 297 bytes. The cuts after
    // it fall 5 bytes into the menu text and 10 bytes into the path.
    const std::size_t next = infoHeaderSize + 1 + 297;
    const MacroMenuItem one{"One", first};
    const struct {
        std::string bytes;
        std::vector<MacroMenuItem> items;
    } cuts[] = {
        {whole.substr(0, 100), {}},                // in the header
        {whole.substr(0, infoHeaderSize), {}},     // at the count
        {whole.substr(0, next), {one}},            // at a record boundary
        {whole.substr(0, next + 5), {one}},        // in a menu text
        {whole.substr(0, next + 41 + 10), {one}},  // in a path
        {infoHeader("FILE_MACROINFO") + '\3' + records, {one, {"Two", second}}},  // a count above
        {infoHeader("FILE_MACROINFO", "02.00") + '\2' + records, {}},             // another version
    };
    for (const auto& [bytes, items] : cuts) {
        // Each input must raise its own message, even where whole items could be kept.
        reporter.messages.clear();
        EXPECT_THAT(listFrom(bytes).items(), testing::ElementsAreArray(items)) << bytes.size();
        EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, "KelmMac.INF"));
    }

    // Without a terminating zero, the last byte of each field is left out: 41 bytes give 40
    // characters and 256 give 255.
    const std::string noNuls(297, 'x');
    EXPECT_THAT(listOf(1, noNuls).items(),
                ElementsAre(MacroMenuItem{std::string(40, 'x'), std::string(255, 'x')}));
}

TEST_F(MacroMenu, AFileOfAnotherVersionIsNotSavedOver) {
    const std::string newer = infoHeader("FILE_MACROINFO", "02.00") + '\1' + record("New", first);
    auto list = listFrom(newer);
    // The list starts out empty because the version is not understood. Adding an item must still
    // not write over the file, whose contents would be lost.
    inDialog(list, [&](DialogUser& user) {
        enter(user, "Mine", second);
        user.click(Add);
    });
    EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, "KelmMac.INF"));
    EXPECT_EQ(home.read(listFile), newer);
}

TEST_F(MacroMenu, HoldsFifteenItemsAtMost) {
    auto list = listOf(20, std::string(20 * 297, 'x'));
    EXPECT_EQ(list.items().size(), 15u);
    inDialog(list, [&](DialogUser& user) {
        enter(user, "More", first);
        user.click(Add);
        EXPECT_EQ(reporter.last(), message(Text::MacroMenuFull));
    });
}

TEST_F(MacroMenu, YesReplacesTheItemWhoseLineBeginsWithTheText) {
    auto list = listOf(2, record("Compile", first) + record("Run", first));
    inDialog(list, [&](DialogUser& user) {
        // Matching looks at the beginning and ignores case. Comp replaces Compile; Co then matches
        // Comp but is declined; run replaces Run. Each replacement keeps its place in the list.
        for (const auto& [text, answer] :
             {std::pair{"Comp", Answer::Yes}, {"Co", Answer::No}, {"run", Answer::Yes}}) {
            enter(user, text, second);
            driver.expectMessage(answer);
            user.click(Add);
        }
        EXPECT_THAT(user.items(Items), ElementsAre("Comp", "run"));
    });
    EXPECT_EQ(savedBody(), '\2' + record("Comp", second) + record("run", second));
}

TEST_F(MacroMenu, ARefusedChangeLeavesTheListAsItWas) {
    auto list = listOf(1, record("Gone", home.path("gone.mac")));
    // The directory name alone has 250 characters, so with /deep.mac and the scratch path the
    // total exceeds the 255 a record can hold.
    const std::string deep = home.write(std::string(250, 'd') + "/deep.mac", "");
    inDialog(list, [&](DialogUser& user) {
        user.select(Items, 0);
        user.type(MenuText, "Renamed");
        user.click(Update);
        EXPECT_EQ(reporter.last(), message(Text::MacroLoadFailed, home.path("gone.mac")));

        enter(user, "Gone", deep);
        // Agreeing to the replacement is not enough: the path is refused afterwards, and Gone
        // keeps its old entry.
        driver.expectMessage(Answer::Yes);
        user.click(Add);
        EXPECT_EQ(reporter.last(), message(Text::MacroPathTooLong));
        EXPECT_THAT(user.items(Items), ElementsAre("Gone"));
    });
    // Loading does not require the macro files to exist, so an item whose file is gone is kept and
    // saved unchanged.
    EXPECT_EQ(savedBody(), '\1' + record("Gone", home.path("gone.mac")));
}

TEST_F(MacroMenu, ItemsAreRenamedInPlaceAndDeletedByKey) {
    auto list = listOf(3, record("One", first) + record("Two", second) + record("Six", first));
    inDialog(list, [&](DialogUser& user) {
        user.select(Items, "One");
        user.type(MenuText, "Uno");
        user.click(Update);
        user.select(Items, "Two");
        user.press(Key::Delete);
    });
    // The renamed item keeps its path and its place, and the count byte drops from 3 to 2.
    EXPECT_EQ(savedBody(), '\2' + record("Uno", first) + record("Six", first));
}

}  // namespace
}  // namespace kelm
