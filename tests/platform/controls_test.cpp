/*
 * Drives one sample dialog with simulated keys, mouse and clipboard, and checks what its controls
 * hold and which handlers they call. The layout creates the controls by id, the dialog's members
 * bind to those ids, and the handlers append words to a shared event list that the tests compare
 * in order. Input aimed at one field goes through the user object; key sequences go through the
 * desktop, where the focus decides who gets them. The last two tests do without the sample dialog
 * and use the bare fixture.
 */
#include "platform/controls/controls.h"

#include <gmock/gmock.h>

#include "platform/window/clipboard.h"
#include "support/dialog_fixture.h"
#include "support/host_menus.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

enum class Sample { Word = 100, Path, Digits, Capitals, Combo, List, Check, Left, Right, Apply };
using enum Sample;

// The order matters: it is the Tab order, by which the tests go from the combo box to the list and
// from the check box into the group. An ampersand marks the Alt key of a control, and in a label
// that of the control after it, so Alt+L goes to the list box.
DialogLayout sampleLayout() {
    using namespace layout;
    return {"Sample", column({
                          form({{"&Text:", edit(Word, {.limit = 5})},
                                {"&Path:", edit(Path, {.hostText = true})},
                                {"&Digits:", edit(Digits, {.digitsOnly = true})},
                                {"Cap&itals:", edit(Capitals, {.upperCase = true})},
                                {"Com&bo:", comboBox(Combo)}}),
                          label("&List:"),
                          listBox(List, {.sorted = true}),
                          checkBox(Check, "Chec&k"),
                          group("Side", {radioButton(Left, "Left"), radioButton(Right, "Right")}),
                          row({pushButton(Apply, "&Apply"), okButton(), cancelButton()}),
                      })};
}

/// Notes every handler that is called.
struct SampleDialog : Dialog {
    explicit SampleDialog(Window& owner) : Dialog(owner, sampleLayout()) {
        text.onChange = note("text");
        combo.onChange = note("combo");
        list.onSelect = note("list");
        list.onDoubleClick = note("double");
        check.onClick = note("check");
        side.onClick = note("side");
        apply.onClick = note("apply");
    }

    std::function<void()> note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    // Neither this nor onCancel ends the dialog, so a test can press Enter or Escape and go on
    // using it.
    void onOk() override { events.push_back("ok"); }
    void onCancel() override { events.push_back("cancel"); }
    bool onHelp() override {
        events.push_back("help");
        return true;
    }

    std::vector<std::string> events;
    Edit text{*this, Word};
    Edit path{*this, Path};
    ComboBox combo{*this, Combo};
    ListBox list{*this, List};
    CheckBox check{*this, Check};
    RadioGroup<char> side{*this, {{Left, 'l'}, {Right, 'r'}}};
    PushButton apply{*this, Apply};
    PushButton ok{*this, StandardControl::Ok};
};

struct ControlsTest : DialogFixture {
    ControlsTest() { dialog.show(); }

    SampleDialog dialog{frame};
    DialogUser user{dialog};
};

// Takes the bytes 1 to 255, without zero. The path holds é both as the UTF-8 pair C3 A9 and as the
// lone byte E9, which is not valid UTF-8, and both must survive. The text field has a limit of 5
// yet keeps all 255 bytes, as the limit does not bind setText.
TEST_F(ControlsTest, FieldsGiveBackEveryByteAlsoAfterAnEdit) {
    std::string bytes;
    for (int value = 1; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    const std::string path = "/caf\xC3\xA9/latin\xE9.c";

    dialog.text.setText(bytes);
    dialog.combo.select(dialog.combo.add(bytes));
    dialog.path.setText(path);
    EXPECT_EQ(dialog.text.text(), bytes);

    for (const Sample field : {Word, Combo, Path}) {
        user.focus(field);
        user.press(Key::End);
        user.press(Key::Back);
    }
    bytes.pop_back();
    EXPECT_EQ(dialog.text.text(), bytes);
    EXPECT_EQ(dialog.combo.text(), bytes);
    EXPECT_EQ(dialog.path.text(), "/caf\xC3\xA9/latin\xE9.");
}

// Unwanted characters are dropped singly and the rest is kept, so -1a2 leaves 12. Capitals change
// c and p but let the byte E9 through as it is.
TEST_F(ControlsTest, StylesHoldForWhatIsTypedAndPasted) {
    const std::tuple<Sample, std::string, std::string> cases[] = {
        {Word, "abcdefg", "abcde"},
        {Digits, "-1a2", "12"},
        {Capitals, "c\xE9+p", "C\xE9+P"},
    };
    for (const auto& [field, entered, kept] : cases) {
        user.type(field, entered);
        EXPECT_EQ(user.text(field), kept);

        // Emptied before the paste, or the digits would read 1212. Only the first line may arrive:
        // the Capitals field, which takes letters, would otherwise show the second line too.
        user.type(field, "");
        hostClipboard().put(entered + "\r\nsecond line", "other", "");
        user.press(characterKey('V'), ShiftState::Control);
        EXPECT_EQ(user.text(field), kept);
    }
}

TEST_F(ControlsTest, TheClipboardCarriesTheBytesOfAField) {
    const std::string bytes = "na\xC3\xAFve";
    for (const Sample field : {Combo, Path}) {
        hostClipboard().put(bytes, "other", "");
        user.type(field, "");
        user.press(characterKey('V'), ShiftState::Control);
        EXPECT_EQ(user.text(field), bytes);
        user.type(field, "");
        user.chooseFromContextMenu(field, "Paste");
        EXPECT_EQ(user.text(field), bytes);

        // With the clipboard emptied here, the bytes found on it below can only come from the cut.
        hostClipboard().put("", "other", "");
        user.press(characterKey('A'), ShiftState::Control);
        user.press(characterKey('X'), ShiftState::Control);
        EXPECT_EQ(user.text(field), "");
        EXPECT_EQ(hostClipboard().text(), bytes);
    }
}

// Left open, a menu would take the letter that follows: t is Cut in a field's menu.
TEST_F(ControlsTest, F10OrATapOfAltClosesTheMenuOfAFieldAndWhatItDropsFrom) {
    HostMenus host;
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"a field of the editor's", [&] { user.openContextMenu(Path); }},
        {"a field of the host's", [&] { host.openFieldMenu(); }},
        {"a submenu", [&] { host.openSubmenu(); }},
    };
    for (const auto& [name, open] : openings) {
        for (const char* leaving : {"F10", "Alt"}) {
            open();
            ASSERT_THAT(desktop.menuItems(), Not(IsEmpty())) << name;
            desktop.press(leaving);
            EXPECT_THAT(desktop.menuItems(), IsEmpty()) << name << ", then " << leaving;
            host.closeDialog();
        }
    }
    user.type(Path, "ab");
    user.openContextMenu(Path);
    desktop.press("F10");
    user.type("t");
    EXPECT_EQ(user.text(Path), "abt");
}

TEST_F(ControlsTest, HandlersHearNothingOfWhatTheProgramChanges) {
    dialog.text.setText("a");
    dialog.combo.add("one");
    EXPECT_EQ(dialog.combo.selection(), std::nullopt);
    dialog.combo.setText("one");
    dialog.list.select(dialog.list.add("one"));
    dialog.list.clear();
    dialog.check.setChecked(true);
    dialog.side.setValue('r');
    user.focus(Combo);
    user.focus(List);

    EXPECT_THAT(dialog.events, ElementsAre());
}

TEST_F(ControlsTest, EverythingWorksFromTheKeyboard) {
    dialog.list.add("one");
    dialog.side.setValue('l');
    EXPECT_TRUE(user.hasFocus(Word));

    // Alt+L moves to the list and Down selects its only item; Alt+K clicks the check box; Tab
    // enters the group at Left, and Down moves on to Right, which changes the value from l to r.
    // Alt+A, F1 and Esc then add the last three events.
    desktop.press("Alt+L Down Alt+K Tab Down Alt+A F1 Esc");
    EXPECT_THAT(dialog.events, ElementsAre("list", "check", "side", "apply", "help", "cancel"));
    EXPECT_EQ(dialog.list.selection(), 0);
    EXPECT_EQ(dialog.side.value(), 'r');

    user.clickCloseBox();
    EXPECT_EQ(dialog.events.back(), "cancel");
    EXPECT_TRUE(user.isOpen());
}

// Tab leads into a group of radio buttons at the one that is checked, from either side.
TEST_F(ControlsTest, TabComesToTheCheckedButtonOfAGroup) {
    dialog.side.setValue('r');
    desktop.press("Alt+K Tab");
    EXPECT_TRUE(user.hasFocus(Right));
    desktop.press("Tab Shift+Tab");
    EXPECT_TRUE(user.hasFocus(Right));
    // Passes over Left to the control before the group, since the group is a single Tab stop.
    desktop.press("Shift+Tab");
    EXPECT_TRUE(user.hasFocus(Check));
    EXPECT_EQ(dialog.side.value(), 'r');
}

// A drop-down list or a menu is a window of its own, which passes no key on to the dialog. Left
// open in front of the help, the list would take the Escape.
TEST_F(ControlsTest, F1InTheListOfAComboBoxOrTheMenuOfAFieldOpensTheHelpOfItsDialog) {
    dialog.combo.add("one");
    user.focus(Combo);
    desktop.press("Alt+Down F1 Esc");
    EXPECT_THAT(dialog.events, ElementsAre("help", "cancel"));

    dialog.events.clear();
    user.openContextMenu(Path);
    desktop.press("F1");
    EXPECT_THAT(dialog.events, ElementsAre("help"));
    EXPECT_THAT(desktop.menuItems(), IsEmpty());
}

TEST_F(ControlsTest, EnterPressesTheDefaultButtonFromAnyFieldUnlessItIsDisabled) {
    for (const Sample field : {Word, Combo, List, Check, Left}) {
        user.focus(field);
        dialog.events.clear();
        desktop.press("Return");
        EXPECT_THAT(dialog.events, ElementsAre("ok")) << static_cast<int>(field);
    }
    // The list still holds the ok of the loop's last pass, so a second one would show that the
    // disabled button was pressed.
    dialog.ok.setEnabled(false);
    desktop.press("Return");
    EXPECT_THAT(dialog.events, ElementsAre("ok"));
}

TEST_F(ControlsTest, ListSortsFindsAndKeepsItsSelection) {
    for (const char* item : {"beta", "9lives", "Alpha", "<none>", "alphabet"}) {
        dialog.list.add(item);
    }
    // Case is ignored in sorting, and this is not byte order either, where 9 would come before the
    // angle bracket. The prefix search ignores case as well, while find wants the exact text and
    // so misses Alpha.
    EXPECT_THAT(dialog.list.items(), ElementsAre("<none>", "9lives", "Alpha", "alphabet", "beta"));
    EXPECT_EQ(dialog.list.findPrefix("ALPHAB"), 3);
    EXPECT_EQ(dialog.list.find("alpha"), std::nullopt);

    user.select(List, "Alpha");
    user.doubleClick(List, 2);
    EXPECT_THAT(dialog.events, ElementsAre("list", "list", "double"));

    // The selection belongs to the item, not the index: Alpha moves from 2 to 1 and stays
    // selected. Removing Alpha itself selects no neighbour.
    dialog.list.remove(0);
    EXPECT_EQ(dialog.list.selectedText(), "Alpha");
    dialog.list.remove(1);
    EXPECT_EQ(dialog.list.selection(), std::nullopt);
}

TEST_F(ControlsTest, ComboBoxNeitherCompletesNorCollectsWhatIsTyped) {
    dialog.combo.add("Needle");
    user.type(Combo, "nee");
    user.press(Key::Return);

    EXPECT_EQ(dialog.combo.text(), "nee");
    EXPECT_THAT(dialog.combo.items(), ElementsAre("Needle"));
}

TEST_F(ControlsTest, ComboBoxCapturesEveryKeyButTab) {
    std::vector<KeyStroke> captured;
    dialog.combo.onCaptureKey = [&](KeyStroke stroke) { captured.push_back(stroke); };
    user.focus(Combo);

    // The first three strokes would otherwise cancel, apply and ask for help, but no such event is
    // noted. Modifiers arrive as part of a stroke, not as strokes of their own.
    desktop.press("Esc Alt+A Ctrl+Shift+F1 Tab");
    EXPECT_THAT(captured,
                ElementsAre(KeyStroke{Key::Escape}, KeyStroke{characterKey('A'), ShiftState::Alt},
                            KeyStroke{Key::F1, ShiftState::Control | ShiftState::Shift}));
    EXPECT_THAT(dialog.events, ElementsAre());
    EXPECT_TRUE(user.hasFocus(List));
}

TEST_F(ControlsTest, TheKeyFilterHasTheKeysAgainOnlyWhenTheDialogHasEnded) {
    int filtered = 0;
    desktop.application().setKeyFilter([&](const KeyEvent& event) {
        // The flag adds 1 for a press and 0 for a release, so one F5 counts once.
        filtered += event.pressed;
        return true;
    });
    desktop.press("F5");
    EXPECT_EQ(filtered, 0);

    dialog.end(false);
    desktop.settle();
    desktop.press("F5");
    EXPECT_EQ(filtered, 1);
}

TEST_F(DialogFixture, EscapeGivesAMessageBoxItsMostCautiousAnswer) {
    const std::pair<MessageButtons, Answer> cases[] = {
        {MessageButtons::Ok, Answer::Ok},
        {MessageButtons::YesNo, Answer::No},
        {MessageButtons::YesNoCancel, Answer::Cancel},
    };
    for (const auto& [buttons, answer] : cases) {
        // The reply has to be arranged first, because showMessageBox returns only once it has an
        // answer.
        driver.expectDialog("Caption", [](DialogUser& user) { user.press(Key::Escape); });
        EXPECT_EQ(showMessageBox(&frame, "Text", "Caption", buttons), answer);
    }
}

TEST_F(DialogFixture, ListFillsAChildWindowAndTakesItsKeys) {
    auto& child = frame.createChild<MdiChild>("Output");
    ListBox list(child);
    list.add("first");
    list.add("second");
    bool entered = false;
    // Stores whether the key was Return and returns the same value. Each Down thus yields false
    // and is left to the list, which goes to item 0 and then to item 1; Return yields true and is
    // taken.
    list.onKey = [&](KeyStroke stroke) { return entered = stroke.keyCode == Key::Return; };
    child.show(ShowMode::Maximized);
    desktop.settle();

    desktop.press("Down Down Return");
    EXPECT_EQ(list.selection(), 1);
    EXPECT_TRUE(entered);
    EXPECT_EQ(list.clientSize(), child.clientSize());
}

}  // namespace
}  // namespace kelm
