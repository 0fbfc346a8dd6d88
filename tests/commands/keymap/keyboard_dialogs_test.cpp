/*
 * Plays a user's part in the two keymap dialogs. A script is queued with the driver first, because
 * the call that runs a dialog returns only after the script has worked its controls. Keymaps
 * travel through files below kConfig, so many results are checked by loading or comparing those
 * files, and refusals by the reporter's messages.
 */
#include <gmock/gmock.h>

#include "commands/keymap/key_binding_dialog.h"
#include "commands/keymap/keyboard_options_dialog.h"
#include "platform/system/file_system.h"
#include "support/dialog_fixture.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr KeyStroke ctrlK{characterKey('K'), ShiftState::Control};
constexpr KeyStroke keyS{characterKey('S')};

struct KeyboardDialogs : DialogFixture {
    // Supplies the prefix listed as "CtrlK". It must be written before a PrefixKeyList is made.
    KeyboardDialogs() { home.write("kConfig/prefix.dat", "CtrlK 75 2\n"); }

    void inOptions(DialogDriver::Script script) {
        driver.expectDialog("Keyboard Options", std::move(script));
        // The callback puts no keymap in force: it notes the name and reports success.
        runKeyboardOptionsDialog(context, PrefixKeyList(configuration), [this](auto name) {
            applied.emplace_back(name);
            return true;
        });
    }

    void inEditor(const Keymap& keymap, DialogDriver::Script script) {
        // The dialog gets the keymap by name, so it has to be on disk first.
        keymap.save("Work", configuration, reporter);
        driver.expectDialog("Edit Keymap", std::move(script));
        const PrefixKeyList prefixKeys(configuration);
        KeyBindingDialog(context, prefixKeys, "Work", KeyBindingDialog::Purpose::Edit).run();
    }

    Keymap stored(std::string_view name = "Work") {
        // Reads the file anew at each call; value() throws if no keymap could be loaded.
        return Keymap::load(name, configuration, reporter).value();
    }

    std::vector<std::string> applied;
};

TEST_F(KeyboardDialogs, APressedKeyShowsItsCommandInsteadOfActing) {
    inEditor(Keymap(defaultBindings()), [&](DialogUser& user) {
        user.press(Key::F1, ShiftState::Control | ShiftState::Shift);
        EXPECT_EQ(user.text(BindingControl::KeyCode), "VK_F1");
        EXPECT_TRUE(user.isChecked(BindingControl::Shift));
        EXPECT_TRUE(user.isChecked(BindingControl::Control));
        const auto functions = user.items(BindingControl::Functions);
        EXPECT_EQ(functions.at(user.selection(BindingControl::Functions).value()), "ToolsExecute1");

        // Escape is taken as the chosen key and does not close the dialog, which is why Remove can
        // unbind it.
        user.press(Key::Escape);
        user.click(BindingControl::Remove);
        EXPECT_EQ(reporter.last(), message(Text::KeyRemoved));
        user.click(BindingControl::CuaMarking);
        user.ok();
    });
    EXPECT_EQ(stored().lookup({Key::Escape}), Command::Unbound);
    EXPECT_FALSE(stored().cuaMarking());
    // F1 above was a key to look up, so it must not have asked for help.
    EXPECT_TRUE(helpRequests.empty());
}

TEST_F(KeyboardDialogs, OneKeyCanBeBoundUnderSeveralPrefixes) {
    inEditor({}, [&](DialogUser& user) {
        user.select(BindingControl::Functions, "Redo");
        // Selecting a function binds it at once, so a key has to be chosen before.
        EXPECT_EQ(reporter.last(), message(Text::NoKeyChosen));
        user.press(keyS.keyCode);
        user.select(BindingControl::Functions, "Undo");
        user.select(BindingControl::PrefixKey, "CtrlK");
        // The prefix decides which table takes the binding, so S can mean Undo alone and FileSave
        // after Ctrl+K. The key is pressed again after the change of prefix.
        user.press(keyS.keyCode);
        user.select(BindingControl::Functions, "FileSave");
        user.ok();
    });
    EXPECT_EQ(stored().lookup(keyS), Command::Undo);
    EXPECT_EQ(stored().lookupInTable(ctrlK, keyS), Command::FileSave);
}

TEST_F(KeyboardDialogs, TheFunctionsCanBeWalkedByKeyboard) {
    inEditor({}, [&](DialogUser& user) {
        user.press(keyS.keyCode);
        // Tab has to leave the key field here. Taken as the chosen key, it would get the Redo that
        // is meant for S.
        user.press(Key::Tab);
        user.press(characterKey('F'), ShiftState::Alt);
        user.type("Redo");
        // Down and Up end where they began, so the last function chosen is Redo again.
        user.press(Key::Down);
        user.press(Key::Up);
        user.press(Key::Return);
    });
    EXPECT_EQ(stored().lookup(keyS), Command::Redo);
}

TEST_F(KeyboardDialogs, AFullKeymapIsReported) {
    // 500 bindings fill a keymap, even if they are all the same; the next one is refused.
    inEditor(Keymap(std::vector(500, KeyBinding{ctrlK, Command::Undo})), [&](DialogUser& user) {
        user.press(keyS.keyCode);
        user.select(BindingControl::Functions, "Redo");
        EXPECT_EQ(reporter.last(), message(Text::BindFailed));
    });
}

TEST_F(KeyboardDialogs, AKeymapThatCannotBeWrittenIsNotListed) {
    // Makes Work.BND a directory, so a file of that name cannot be written.
    home.write("kConfig/Work.BND/in the way", "");
    inOptions([&](DialogUser& user) {
        user.type(KeyboardControl::NewName, "work");
        // The name counts as taken, so the user is asked before the dialog for the new keymap
        // opens.
        driver.expectMessage(Answer::Yes);
        driver.expectDialog("New Keymap", [&](DialogUser& binder) {
            binder.ok();
            EXPECT_EQ(reporter.last(), message(Text::AccessDenied));
            EXPECT_TRUE(binder.isOpen());
        });
        user.click(KeyboardControl::New);
        EXPECT_THAT(user.items(KeyboardControl::Keymaps), ElementsAre("<Default Keymap>"));
    });
}

TEST_F(KeyboardDialogs, BadNamesAndTheBuiltInKeymapAreRefused) {
    inOptions([&](DialogUser& user) {
        EXPECT_FALSE(user.isEnabled(KeyboardControl::New));
        EXPECT_FALSE(user.isEnabled(KeyboardControl::Apply));
        // A blank is refused, and so is a path that would lead out of the directory.
        user.type(KeyboardControl::NewName, "a b");
        user.click(KeyboardControl::New);
        user.type(KeyboardControl::NewName, "../up");
        user.click(KeyboardControl::Import);
        user.select(KeyboardControl::Keymaps, 0);
        user.click(KeyboardControl::Edit);
        user.click(KeyboardControl::Delete);
    });
    EXPECT_THAT(reporter.messages,
                ElementsAre(message(Text::BadKeymapName), message(Text::BadKeymapName),
                            message(Text::CannotEditDefaultKeymap),
                            message(Text::CannotDeleteDefaultKeymap)));
}

TEST_F(KeyboardDialogs, ImportGivesBackAnExportAndReportsAFailure) {
    Keymap keymap;
    keymap.bind(ctrlK, {keyS, Command::FileSave});
    keymap.save("Work", configuration, reporter);
    inOptions([&](DialogUser& user) {
        user.select(KeyboardControl::Keymaps, "Work");
        user.click(KeyboardControl::Export);
        user.type(KeyboardControl::NewName, "copy");
        // This import fails, so the name stays free and the second one needs no question before
        // it.
        driver.expectFileDialog({home.write("letter.key", "Dear Sir")});
        user.click(KeyboardControl::Import);
        EXPECT_EQ(reporter.last(), message(Text::KeymapImportFailed));

        driver.expectFileDialog({home.path("kConfig/Work.KX")});
        user.click(KeyboardControl::Import);
        EXPECT_THAT(user.items(KeyboardControl::Keymaps),
                    ElementsAre("<Default Keymap>", "Copy", "Work"));
    });
    // Comparing the files shows that the round trip lost nothing.
    EXPECT_EQ(home.read("kConfig/Copy.BND"), home.read("kConfig/Work.BND"));
}

TEST_F(KeyboardDialogs, AKeymapIsReplacedOnlyWithConsent) {
    Keymap(defaultBindings()).save("Work", configuration, reporter);
    inOptions([&](DialogUser& user) {
        // Means the stored Work: case and extension do not count.
        user.type(KeyboardControl::NewName, "WORK.x");
        for (const auto button : {KeyboardControl::New, KeyboardControl::Import}) {
            // The question comes before any further dialog, so after No neither button opens one.
            driver.expectMessage(Answer::No);
            user.click(button);
        }
        EXPECT_FALSE(stored().tables().empty());

        driver.expectMessage(Answer::Yes);
        // A keymap without tables, so the check after the dialog can tell it from the old one.
        driver.expectFileDialog({home.write("empty.key", "1 0")});
        user.click(KeyboardControl::Import);
    });
    EXPECT_TRUE(stored().tables().empty());
}

TEST_F(KeyboardDialogs, DeletingTheKeymapInForceFallsBackToTheBuiltInOne) {
    Keymap().save("Work", configuration, reporter);
    // Spelled unlike the file Work.BND, to show that the keymap in force is recognised whatever
    // its case.
    configuration.keymap = "WORK";
    inOptions([&](DialogUser& user) {
        user.select(KeyboardControl::Keymaps, "Work");
        user.click(KeyboardControl::Delete);
        EXPECT_EQ(user.text(KeyboardControl::CurrentName), defaultKeymapName);
    });
    EXPECT_FALSE(fileExists(home.path("kConfig/Work.BND")));
    EXPECT_EQ(configuration.keymap, defaultKeymapName);
    EXPECT_THAT(applied, ElementsAre(defaultKeymapName));
}

}  // namespace
}  // namespace kelm
