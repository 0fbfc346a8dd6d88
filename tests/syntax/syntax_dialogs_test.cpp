/*
 * Runs the dialogs for colours and extensions as a user would, and checks what reaches the colour
 * table, the settings and the profile files. Each test registers a script for a dialog before the
 * step that opens it; scripts nest where one dialog opens another. The results are read after the
 * dialog has closed, through the table that the dialogs share with the fixture.
 */
#include <gmock/gmock.h>

#include "platform/system/file_system.h"
#include "support/dialog_fixture.h"
#include "syntax/color_options_dialog.h"
#include "syntax/extension_options_dialog.h"
#include "syntax/profile_files.h"
#include "syntax/syntax_lexer.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using Main = ExtensionOptionsControl;
using Field = ExtensionControl;

struct SyntaxDialogsTest : DialogFixture {
    // Returns true when the dialog was accepted. A script that ends without ok() or closes the box
    // gives false.
    bool runColorOptions(DialogDriver::Script script) {
        driver.expectDialog("Color Options", std::move(script));
        return ColorOptionsDialog(context, table).run();
    }

    void runExtensionOptions(DialogDriver::Script script) {
        driver.expectDialog("Extension Options", std::move(script));
        ExtensionOptionsDialog(context, table).run();
    }

    void saveProfile(std::string_view extension, KeywordTable keywords) {
        ExtensionProfile profile;
        profile.setKeywords(std::move(keywords));
        ASSERT_TRUE(profile.save(profileFilePath(configuration, extension), reporter));
    }

    // Asks through the table and not the file, so a test also notices when the table still holds
    // an outdated profile.
    KeywordTable keywordsOf(std::string_view extension) {
        return table.profileForExtension(extension)->keywords();
    }

    ColorTable table{configuration, reporter};
};

TEST_F(SyntaxDialogsTest, UpdateAppliesThePicksAndCancelKeepsOnlyThePreset) {
    const ColorScheme gray{1, 12, 8, 10, 14, 0, 7, 15, 6, 14};
    const auto pickRedNumbers = [](DialogUser& user) {
        user.select(ColorControl::Groups, "Numbers");
        user.select(ColorControl::Colors, "Red");
    };
    const auto pickGrayWithRedNumbers = [&](DialogUser& user) {
        user.select(ColorControl::Presets, "Gray Kelm");
        // The colour shown follows the selected group: 1 is the background of the gray scheme, and
        // 7 below is its number colour.
        EXPECT_EQ(user.selection(ColorControl::Colors), 1);
        user.select(ColorControl::Groups, "Numbers");
        EXPECT_EQ(user.selection(ColorControl::Colors), 7);
        pickRedNumbers(user);
    };
    EXPECT_FALSE(runColorOptions(pickRedNumbers));
    EXPECT_EQ(table.scheme(), classicScheme);

    // The preset is applied and saved although the dialog is not accepted, but the red picked
    // after it is lost: the number colour stays 7.
    EXPECT_FALSE(runColorOptions(pickGrayWithRedNumbers));
    EXPECT_EQ(table.scheme(), gray);
    EXPECT_EQ(configuration.iniFile().readInt("Color Table", "Background", -1), 1);

    EXPECT_FALSE(runColorOptions([&](DialogUser& user) {
        pickRedNumbers(user);
        user.clickCloseBox();
    }));
    EXPECT_EQ(table.scheme(), gray);

    EXPECT_TRUE(runColorOptions([&](DialogUser& user) {
        pickGrayWithRedNumbers(user);
        user.ok();
    }));
    ColorScheme grayWithRedNumbers = gray;
    // Red is palette index 2, and the only slot that differs from the preset.
    grayWithRedNumbers[static_cast<int>(ColorSlot::Number)] = 2;
    EXPECT_EQ(table.scheme(), grayWithRedNumbers);
}

TEST_F(SyntaxDialogsTest, CreatesAProfileWithImportedKeywords) {
    // Covers a CR before the line feed, an empty line, and a word of 25 characters, which is cut
    // to 20 on import.
    const std::string words = home.write("words.txt", "pass\r\n\ndef\na234567890123456789012345\n");
    runExtensionOptions([&](DialogUser& options) {
        // New stays disabled until an extension has been typed.
        EXPECT_FALSE(options.isEnabled(Main::New));
        options.type(Main::Extension, "py");
        driver.expectDialog("New Extension", [&](DialogUser& user) {
            user.type(Field::Description, "Scripts");
            user.type(Field::LineComment, "#");
            user.type(Field::Preprocessor, "");
            // The file dialog has to be expected before the click on Import that opens it.
            driver.expectFileDialog({words});
            user.click(Field::Import);
            user.ok();
        });
        options.click(Main::New);
        EXPECT_THAT(options.items(Main::Extensions), ElementsAre("PY"));
        EXPECT_EQ(options.text(Main::Description), "Scripts");
    });
    const auto lexer = table.profileForExtension("py");
    EXPECT_THAT(lexer->keywords(), ElementsAre("a2345678901234567890", "def", "pass"));
    EXPECT_EQ(lexer->lineComment(), "#");
    // An empty field switches the preprocessor character off, which a profile stores as NUL.
    EXPECT_EQ(lexer->preprocessorChar, '\0');
}

TEST_F(SyntaxDialogsTest, EditsKeywords) {
    saveProfile("c", {"char", "int", "long"});
    // Makes the table load the profile now, so that the edit has to replace one already in use.
    keywordsOf("c");
    runExtensionOptions([&](DialogUser& options) {
        driver.expectDialog("Edit Extension", [](DialogUser& user) {
            // Nothing has been changed yet, so there is nothing to accept.
            EXPECT_FALSE(user.isEnabled(StandardControl::Ok));
            EXPECT_FALSE(user.isVisible(Field::Import));
            // Int is new because it differs in case; int is there already and must not be listed
            // twice.
            for (const char* keyword : {"Int", "int"}) {
                user.type(Field::Keyword, keyword);
                user.click(Field::Add);
            }
            // Update replaces the selected keyword, so char becomes wchar and does not remain
            // beside it.
            user.select(Field::Keywords, "char");
            user.type(Field::Keyword, "wchar");
            user.click(Field::Update);
            user.select(Field::Keywords, "long");
            user.focus(Field::Keywords);
            user.press(Key::Delete);
            user.ok();
        });
        options.doubleClick(Main::Extensions, 0);
    });
    EXPECT_THAT(keywordsOf("c"), ElementsAre("Int", "int", "wchar"));
}

TEST_F(SyntaxDialogsTest, ReplacesAProfileOnlyWhenTheNewOneIsAccepted) {
    saveProfile("c", {"old"});
    // The cancelled round comes first, and the check at the start of the second round shows that
    // it left the old profile in place.
    for (const bool accept : {false, true}) {
        EXPECT_THAT(keywordsOf("c"), ElementsAre("old"));
        runExtensionOptions([&](DialogUser& options) {
            options.type(Main::Extension, "C");
            // Answers the question that comes up because C already has a profile, though it was
            // saved as c.
            driver.expectMessage(Answer::Yes);
            driver.expectDialog("New Extension",
                                [=](DialogUser& user) { accept ? user.ok() : user.cancel(); });
            options.click(Main::New);
            EXPECT_THAT(options.items(Main::Extensions), ElementsAre("C"));
        });
    }
    // The accepted profile was left as offered, so it has the 55 built-in keywords in place of
    // old.
    EXPECT_EQ(keywordsOf("c").size(), 55);
}

TEST_F(SyntaxDialogsTest, DeletesProfilesAlsoDamagedOnes) {
    saveProfile("c", {"old"});
    keywordsOf("c");
    const std::string damaged = profileFilePath(configuration, "bad");
    // An empty file cannot be loaded as a profile, yet it has to be listed so that the user can
    // delete it.
    ASSERT_TRUE(BinaryFile(damaged).create({}));
    runExtensionOptions([&](DialogUser& options) {
        options.select(Main::Extensions, "C");
        // Only the first profile is selected by hand. The second click works on the one that
        // remains, and with none left Edit is disabled.
        for (int left = 2; left > 0; --left) {
            driver.expectMessage(Answer::Yes);
            options.click(Main::Delete);
        }
        EXPECT_FALSE(options.isEnabled(Main::Edit));
    });
    EXPECT_FALSE(fileExists(damaged));
    // The profile was loaded before it was deleted, so the table must have let go of it as well.
    EXPECT_EQ(table.profileForExtension("c"), table.defaultLexer());
}

TEST_F(SyntaxDialogsTest, AProfileThatCannotBeWrittenIsReportedAndNotListed) {
    const std::string path = profileFilePath(configuration, "x");
    // A directory under the name of the profile file makes writing it fail.
    ASSERT_TRUE(makeDirectory(path));
    runExtensionOptions([&](DialogUser& options) {
        options.type(Main::Extension, "X");
        driver.expectDialog("New Extension", [](DialogUser& user) { user.ok(); });
        options.click(Main::New);
        EXPECT_THAT(options.items(Main::Extensions), ElementsAre());
    });
    EXPECT_EQ(reporter.last(), message(Text::UpdateFailed, path));
}

}  // namespace
}  // namespace kelm
