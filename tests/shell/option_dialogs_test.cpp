/*
 * Plays scripted users against the editor and filter option dialogs and checks what reaches the
 * shared configuration. A script has to be queued before `run()`, whose result tells whether the
 * settings were stored. The tests then compare the configuration, the reported messages or the
 * clipboard with what the script did.
 */
#include <gmock/gmock.h>

#include "shell/dialogs/editor_options_dialog.h"
#include "shell/dialogs/filter_options_dialog.h"
#include "support/dialog_fixture.h"
#include "support/memory_clipboard.h"

namespace kelm {
namespace {

using enum EditorControl;

struct OptionDialogsTest : DialogFixture {
    bool editOptions(DialogDriver::Script script) {
        driver.expectDialog("Editor Options", std::move(script));
        return EditorOptionsDialog(context).run();
    }
};

TEST_F(OptionDialogsTest, UpdateStoresWhatWasChangedAndCancelNothing) {
    const auto change = [](DialogUser& user) {
        // Typed without naming a control, so it lands in the field that has the focus at the
        // start, the tab size: 3 becomes 8.
        user.type("8");
        for (const auto control : {TabsAsSpaces, CreateTiled, IndentBraces, HasMargin, OemWrite}) {
            user.click(control);
        }
        EXPECT_FALSE(user.isEnabled(WrapColumn));
        // The wrap column takes input only once wrapping is on, so this click has to come before
        // the 72.
        user.click(LineWrap);
        user.type(WrapColumn, "72");
        user.type(SearchPath, "/usr/Include");
    };
    // The script ends without Return, which counts as a cancel: the tab size stays 3 in spite of
    // the typed 8.
    EXPECT_FALSE(editOptions(change));
    EXPECT_EQ(configuration.tabSize, 3);
    EXPECT_TRUE(configuration.hasMargin);

    EXPECT_TRUE(editOptions([&](DialogUser& user) {
        change(user);
        user.press(Key::Return);
    }));
    EXPECT_EQ(configuration.tabSize, 8);
    EXPECT_TRUE(configuration.useTabs);
    EXPECT_EQ(configuration.displayMode, ShowMode::Normal);
    EXPECT_EQ(configuration.smartBraceMode, 1);
    EXPECT_FALSE(configuration.hasMargin);
    EXPECT_TRUE(configuration.oemWrite);
    EXPECT_FALSE(configuration.oemRead);
    EXPECT_TRUE(configuration.lineWrap);
    EXPECT_EQ(configuration.wrapColumn, 72);
    EXPECT_EQ(configuration.defaultSearchPath, "/usr/Include");
}

TEST_F(OptionDialogsTest, ABadTabSizeIsPutBackAndNothingIsStored) {
    editOptions([&](DialogUser& user) {
        user.click(HasMargin);
        // Each refusal leaves the dialog open with the old 3 put back, so three messages add up.
        // The margin click waits in the dialog and never reaches the configuration.
        for (const char* size : {"0", "10", ""}) {
            user.type(TabSize, size);
            user.ok();
            EXPECT_EQ(user.selectedText(TabSize), "3");
            EXPECT_TRUE(user.hasFocus(TabSize));
        }
    });
    EXPECT_EQ(reporter.messages, std::vector(3, message(Text::BadTabSize)));
    EXPECT_TRUE(configuration.hasMargin);
}

TEST_F(OptionDialogsTest, ZeroSwitchesWrappingAndBackupOffAndAnOddModeBecomesTheDefault) {
    // Wrapping must be on beforehand, or the column field would be disabled when the 0 is typed.
    configuration.lineWrap = true;
    configuration.displayMode = ShowMode::Hidden;
    editOptions([](DialogUser& user) {
        user.type(WrapColumn, "0");
        user.type(BackupInterval, "0");
        user.ok();
    });
    EXPECT_FALSE(configuration.lineWrap);
    EXPECT_FALSE(configuration.autoBackup);
    EXPECT_EQ(configuration.displayMode, ShowMode::Restored);
}

TEST_F(OptionDialogsTest, FiltersAreStoredAndTheExampleGoesToTheClipboard) {
    MemoryClipboard memory;
    PrivateClipboard clipboard(memory);
    configuration.filters[0] = "Old|*.old|";
    driver.expectDialog("Filter Options", [](DialogUser& user) {
        user.click(FilterControl::Example);
        user.type(filterEdit(8), "New|*.new|");
        user.click(FilterControl::UseDefaults);
        user.ok();
    });

    EXPECT_TRUE(FilterOptionsDialog(context, clipboard).run());
    // The empty filters between the two add nothing to the joined text.
    EXPECT_EQ(configuration.fileFilter(), "Old|*.old|New|*.new|");
    EXPECT_FALSE(configuration.useDefaults);
    EXPECT_EQ(memory.text(), textOf(Text::FilterExample));
}

}  // namespace
}  // namespace kelm
