/*
 * Drives macros, templates, editor options and keymaps through their dialogs, as a user would, and
 * checks their effect on the text. Answers to dialogs are queued before the command that opens
 * them, and those for a dialog inside a dialog are queued from within the outer one. Most tests
 * restart the editor in between to show that the setting was stored.
 */
#include <gmock/gmock.h>

#include "resources/dialogs/keyboard_dialogs.h"
#include "resources/dialogs/macro_dialogs.h"
#include "resources/dialogs/option_dialogs.h"
#include "resources/dialogs/search_dialogs.h"
#include "resources/menus.h"
#include "support/editor_fixture.h"
#include "support/info_bytes.h"

namespace kelm {
namespace {

struct Customising : EditorFixture {
    void record(std::string_view strokes) {
        // The strokes act on the document while they are recorded, so a test has to count them as
        // played once already.
        run(Command::MacroRecordToggle);
        desktop.press(strokes);
        run(Command::MacroRecordToggle);
    }

    void repeat(int count) {
        dialogs.expectDialog("Repeated Playback", [count](DialogUser& user) {
            user.type(NumberControl::Number, std::to_string(count));
            user.ok();
        });
        run(Command::MacroRepeat);
    }

    std::string writeMacro(std::string_view name, const std::string& steps) {
        // The bytes are put together by hand, which allows steps that no recording would produce.
        return work.write(name, infoHeader("FILE_KEYMACRO") + steps);
    }

    void loadMacro(const std::string& path) {
        dialogs.expectFileDialog({path});
        run(Command::MacroLoad);
    }

    std::string keyTextOf(Popup popup, Command command) {
        // The menu is opened once before the item is read, so that the text is the one it holds
        // when shown. The first Escape closes the menu, the second leaves the menu bar.
        Menu& menu = popupOf(frame().menuBar(), popup);
        desktop.openMenu(menu.title.substr(1));
        desktop.press("Escape Escape");
        const MenuItem* item = menu.find(command);
        return item ? item->keyText : "no such item";
    }
};

std::string step(Command command) {
    // A step has four words. A command has its number in the third and 1 in the fourth; a
    // character stands in the first with the rest 0.
    return words({0, 0, numberOf(command), 1});
}

std::string step(char character) {
    return words({character, 0, 0, 0});
}

TEST_F(Customising, AMacroIsRecordedPlayedAndRepeated) {
    openWithCursor("|one\ntwo\nthree\nfour\nfive");
    // Recording turns "one" into "xne" and ends on line two. Playback then changes that line, and
    // two repeats change the next two.
    record("Shift+Right Del x Home Down");
    desktop.chooseFromMenu("Macros", "Playback");
    EXPECT_EQ(textWithCursor(), "xne\nxwo\n|three\nfour\nfive");
    repeat(2);
    EXPECT_EQ(textWithCursor(), "xne\nxwo\nxhree\nxour\n|five");
}

TEST_F(Customising, ASavedMacroPlaysFromTheMenuAfterARestart) {
    openWithCursor("|");
    record("h i");
    const std::string path = home.path("kMacros/greet.mac");
    dialogs.expectFileDialog({path});
    run(Command::MacroSave);
    // The file dialog is queued inside the callback, as it opens from within this dialog.
    dialogs.expectDialog("Macro Options", [&](DialogUser& user) {
        dialogs.expectFileDialog({path});
        user.press(characterKey('F'), ShiftState::Alt);
        user.type("Greet");
        user.press(Key::Return);
    });
    run(Command::OptionsMacros);
    EXPECT_EQ(keyTextOf(Popup::Macros, Command::MacroExecute1), "Alt+Shift+F1");

    restart();
    // A fresh document, so the "hi" typed while recording does not count. The menu item and the
    // key each add one "hi".
    openWithCursor("|");
    EXPECT_EQ(keyTextOf(Popup::Macros, Command::MacroExecute1), "Alt+Shift+F1");
    desktop.chooseFromMenu("Macros", "Greet");
    desktop.press("Alt+Shift+F1");
    EXPECT_EQ(textWithCursor(), "hihi|");
}

TEST_F(Customising, AStepMayCloseTheWindowOrLoadAnotherMacro) {
    openWithCursor("|");
    openWithCursor("closed|");
    // The first step closes the window with "closed", so the letters go to the other document.
    // Loading b.mac midway does not disturb the steps still to come: the first run types "ab", and
    // "z" comes only with the second. Playing from within a macro and the unknown command 0xFFFF
    // add nothing.
    loadMacro(writeMacro("a.mac", step(Command::FileClose) + step('a') + step(Command::MacroLoad) +
                                      step(Command::MacroPlay) + step(Command{0xFFFF}) +
                                      step('b')));
    dialogs.expectFileDialog({writeMacro("b.mac", step('z'))});
    run(Command::MacroPlay);
    run(Command::MacroPlay);
    EXPECT_EQ(textWithCursor(), "abz|");

    // Saving first means that closing asks no question. From then on no document is open, and the
    // remaining steps and the second round must still run through.
    loadMacro(writeMacro("c.mac", step(Command::FileSave) + step(Command::FileClose) + step('a') +
                                      step(Command::MoveLineDown)));
    repeat(2);
    EXPECT_EQ(status(), "Macro playback complete");
}

TEST_F(Customising, ATemplateExpandsOnSpaceAfterARestart) {
    dialogs.expectDialog("Template Options", [](DialogUser& user) {
        user.type("if");
        user.press(Key::Tab);
        // In the body, \c is where the cursor ends up, \n a new line, \t an indent and \b one
        // indent back, which brings the closing brace to the margin.
        user.type(R"(if (\c) {\n\tx;\n\b})");
        user.press(Key::Return);
        user.press(characterKey('O'), ShiftState::Alt);
    });
    run(Command::OptionsElectric);

    restart();
    openWithCursor("|\nend");
    desktop.type("if ");
    EXPECT_EQ(textWithCursor(), "if (|) {\n   x;\n}\nend");
}

TEST_F(Customising, TheBraceStyleAndAnEmptiedSearchPathOutlastARestart) {
    configuration().defaultSearchPath = "/old";
    restart();
    dialogs.expectDialog("Editor Options", [](DialogUser& user) {
        user.click(EditorControl::IndentBraces);
        // Typing replaces the old path and Back removes the "x" again, so the field is emptied by
        // editing. The empty value must be stored too, or "/old" would return.
        user.type(EditorControl::SearchPath, "x");
        user.press(Key::Back);
        user.ok();
    });
    run(Command::OptionsEditor);

    restart();
    EXPECT_EQ(configuration().smartBraceMode, 1);
    EXPECT_EQ(configuration().defaultSearchPath, "");
}

TEST_F(Customising, AKeymapMadeInTheDialogsWorksAndShowsInTheMenus) {
    // The file is read at the start, hence the restart before the dialog can offer this prefix
    // key.
    home.write("kConfig/prefix.dat", "CtrlK 75 2\n");
    restart();
    dialogs.expectDialog("Keyboard Options", [&](DialogUser& user) {
        user.type("mine");
        // New first asks a question and then opens its own dialog, so both answers have to be
        // waiting before the click.
        dialogs.expectMessage(Answer::Yes);
        dialogs.expectDialog("New Keymap", [](DialogUser& binder) {
            binder.select(BindingControl::PrefixKey, "CtrlK");
            binder.press(characterKey('B'));
            binder.select(BindingControl::Functions, "BraceMatch");
            binder.ok();
        });
        user.click(KeyboardControl::New);
        // The keymap typed as "mine" is listed as "Mine".
        user.select(KeyboardControl::Keymaps, "Mine");
        user.click(KeyboardControl::Apply);
    });
    run(Command::OptionsKeyboard);

    const auto expectInForce = [&] {
        EXPECT_EQ(keyTextOf(Popup::Edit, Command::BraceMatch), "CtrlK B");
        openWithCursor("|(a)");
        desktop.press("Ctrl+K b");
        EXPECT_EQ(textWithCursor(), "(a|)");
        // Closes the document again, so that the check can run a second time after the restart.
        run(Command::FileClose);
    };
    expectInForce();
    restart();
    expectInForce();
}

}  // namespace
}  // namespace kelm
