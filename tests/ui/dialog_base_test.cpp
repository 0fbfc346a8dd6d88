/*
 * Drives a small dialog with simulated keys and clicks, and checks its help requests, its
 * placement, its history box and its list. A test opens the dialog over the fixture's frame, acts
 * through the dialog's user driver, then looks at the controls, the ini file or the history file.
 * Position and history pass from one dialog to the next through those two files, so a test writes
 * them before it constructs a dialog, or opens a second dialog to see what was kept.
 */
#include "ui/dialogs/dialog_base.h"

#include <gmock/gmock.h>

#include "support/dialog_fixture.h"
#include "ui/dialogs/delete_key_list_box.h"
#include "ui/dialogs/history_combo_box.h"

namespace kelm {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

enum class Sample { History = 100, List };

DialogLayout sampleLayout() {
    using namespace layout;
    return {"Sample", column({comboBox(Sample::History), listBox(Sample::List),
                              row({okButton(), cancelButton(), helpButton()})})};
}

struct SampleDialog : DialogBase {
    explicit SampleDialog(const DialogContext& context)
        : DialogBase(context, sampleLayout(), DialogNumber::Find) {
        // The body runs after the members below are constructed, so the controls and the driver
        // are attached before the window is shown.
        show();
    }

    HistoryComboBox history{*this, Sample::History, configuration(), "Sample.his"};
    DeleteKeyListBox list{*this, Sample::List};
    DialogUser user{*this};
};

struct DialogBaseTest : DialogFixture {
    DialogBaseTest() { frame.setBounds(Rect::at({40, 30}, {600, 500})); }

    // Gives the path relative to the scratch home, as home.read() and home.write() take it. The
    // directory must lie under the home and end in a separator: "/h" and "/h/cfg/" give
    // "cfg/Sample.his".
    std::string historyFile() const {
        const std::string directory = configuration.directory(InstallDirectory::Configuration);
        return directory.substr(home.path().size() + 1) + "Sample.his";
    }

    // Both values are offsets from the owner's top left corner, not screen coordinates. They must
    // be stored before the dialog is constructed.
    void storePosition(int x, int y) {
        configuration.iniFile().writeInt("Dialog54", "XPos", x);
        configuration.iniFile().writeInt("Dialog54", "YPos", y);
    }
};

TEST_F(DialogBaseTest, HelpButtonAndF1AskForTheDialogsTopic) {
    SampleDialog dialog(context);
    dialog.user.press(Key::F1);
    dialog.user.click(StandardControl::Help);

    EXPECT_THAT(helpRequests, ElementsAre(DialogNumber::Find, DialogNumber::Find));
}

TEST_F(DialogBaseTest, OpensInTheMiddleAndThenWhereItWasLeftBesideItsOwner) {
    SampleDialog first(context);
    const Rect owner = frame.screenRect();
    // The margins left and right may differ by one pixel when the spare width is odd.
    EXPECT_NEAR(first.screenRect().left - owner.left, owner.right - first.screenRect().right, 1);

    first.user.moveTo({owner.left - 10, owner.top + 25});
    first.user.cancel();
    EXPECT_EQ(configuration.iniFile().readString("Dialog54", "XPos"), "-10");

    frame.moveTo({100, 60});
    // The offset (-10, 25) is applied to the owner's new corner: 100 - 10 = 90 and 60 + 25 = 85.
    EXPECT_EQ(SampleDialog(context).screenRect().origin(), (Point{90, 85}));
}

TEST_F(DialogBaseTest, ARememberedPositionNeverLeadsOffTheScreen) {
    storePosition(-500, 2'000'000'000);
    const SampleDialog dialog(context);
    const Rect placed = dialog.screenRect();

    EXPECT_EQ(placed.left, desktopRect().left);
    EXPECT_EQ(placed.top + dialog.framedSize().height, desktopRect().bottom);
}

TEST_F(DialogBaseTest, APlaceChosenToKeepItOnTheScreenIsNotRemembered) {
    const Point centred = SampleDialog(context).screenRect().origin();
    const Rect screen = desktopRect();
    // A stored 0 counts as no position and opens centred; 40 opens at the frame's corner (40, 30)
    // plus 40 each way, which is (80, 70).
    const std::pair<int, Point> cases[] = {{0, centred}, {40, {80, 70}}};
    for (const auto& [stored, opensAt] : cases) {
        storePosition(stored, stored);
        frame.moveTo({screen.right - 100, screen.bottom - 100});
        {
            SampleDialog held(context);
            EXPECT_LE(held.screenRect().bottom, screen.bottom) << stored;
            held.user.cancel();
        }
        // Cancelling an unmoved dialog must keep the stored offset, although the screen edge
        // pushed the window elsewhere. The default of -1 would show up if the key were gone.
        EXPECT_EQ(configuration.iniFile().readInt("Dialog54", "YPos", -1), stored);

        frame.moveTo({40, 30});
        EXPECT_EQ(SampleDialog(context).screenRect().origin(), opensAt) << stored;
    }
}

TEST_F(DialogBaseTest, HistoryIsARingOfThreeDistinctTexts) {
    SampleDialog dialog(context);
    // T1, T2 and t2 fill the three slots, since case counts; the empty text and the second T1 add
    // nothing. T4 then overwrites the oldest slot, the first.
    for (const char* text : {"T1", "T2", "", "T1", "t2", "T4"}) {
        dialog.user.type(Sample::History, text);
        dialog.user.press(Key::Tab);
    }
    EXPECT_THAT(dialog.history.items(), ElementsAre("T4", "T2", "t2"));
    EXPECT_EQ(dialog.history.selection(), 0);

    dialog.user.type(Sample::History, "T5");
    dialog.user.press(Key::Return);
    // T5 takes the second slot, so the leading 2 is the slot due next and the 3 is the number of
    // texts. Each text stands between its length and a NUL.
    EXPECT_EQ(home.read(historyFile()), "\2\3\2T4\0\2T5\0\2t2\0"s);
}

TEST_F(DialogBaseTest, HistoryReadsWhatIsSoundInItsFile) {
    const std::string longText(150, 'x');
    // In order: a text of 150 (\x96) characters, an empty entry that is skipped, an entry
    // promising 7 characters but holding 3, counts out of range with a fourth text that is
    // ignored, and a file of one byte.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\3\2\x96"s + longText + "\0\1z\0"s, {longText, "z"}},
        {"\1\3\1x\0\0\1y\0"s, {"x", "y"}},
        {"\0\3\1x\0\7cut"s, {"x"}},
        {"\xFF\xFF\1w\0\1x\0\1y\0\1z\0"s, {"w", "x", "y"}},
        {"\1", {}},
    };
    for (const auto& [contents, entries] : cases) {
        home.write(historyFile(), contents);
        SampleDialog dialog(context);
        EXPECT_EQ(dialog.history.items(), entries);
        EXPECT_EQ(dialog.history.text(), "");

        dialog.user.type(Sample::History, "new");
        dialog.user.ok();
        EXPECT_THAT(dialog.history.items(), testing::Contains("new"));
    }
}

TEST_F(DialogBaseTest, OpeningTheHistoryListIsNotLeavingTheBox) {
    const std::string full = "\3\3\2T4\0\2T5\0\2t4\0"s;
    home.write(historyFile(), full);
    SampleDialog dialog(context);
    dialog.user.type(Sample::History, "T1");
    // Both ways of dropping the list down take the focus off the edit field without ending the
    // entry, so T1 must not be stored yet.
    for (const char* keys : {"Alt+Down", "Escape", "F4", "Escape"}) {
        desktop.press(keys);
        EXPECT_THAT(dialog.history.items(), ElementsAre("T4", "T5", "t4")) << keys;
    }
    EXPECT_EQ(home.read(historyFile()), full);

    // Tab does leave the box. The file's leading 3 wraps round to the first slot, so T1 replaces
    // T4.
    dialog.user.press(Key::Tab);
    EXPECT_THAT(dialog.history.items(), ElementsAre("T1", "T5", "t4"));
}

TEST_F(DialogBaseTest, ATextTooLongForTheHistoryIsLeftWhole) {
    SampleDialog dialog(context);
    const std::string longText(255, 'x');
    dialog.history.setText(longText);
    dialog.user.ok();

    EXPECT_EQ(dialog.history.text(), longText);
    EXPECT_EQ(dialog.history.count(), 0);
}

TEST_F(DialogBaseTest, DeleteKeyCountsOnlyWithASelection) {
    SampleDialog dialog(context);
    int requests = 0;
    dialog.list.onDeleteKey = [&] { ++requests; };
    dialog.list.add("item");

    dialog.user.focus(Sample::List);
    // The first Del finds nothing selected and is ignored; Down selects the item, so only the
    // second one counts.
    desktop.press("Del Down Del");
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace kelm
