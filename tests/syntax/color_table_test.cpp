/*
 * Checks that the colour table keeps its scheme in the settings, hands out shared lexers by
 * extension, and that profile files get names inside the configuration directory. The fixture sets
 * up a scratch directory, so the settings and profiles of one test do not reach another.
 */
#include "syntax/color_table.h"

#include <gtest/gtest.h>

#include "platform/system/paths.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"
#include "syntax/profile_files.h"
#include "syntax/syntax_lexer.h"

namespace kelm {
namespace {

struct ColorTableTest : testing::Test {
    void saveProfile(std::string_view extension, std::string_view description) {
        ExtensionProfile profile;
        profile.setDescription(description);
        ASSERT_TRUE(profile.save(profileFilePath(configuration, extension), reporter));
    }

    ScratchDirectory home;
    Configuration configuration{home.path()};
    RecordingReporter reporter;
};

TEST_F(ColorTableTest, KeepsItsColoursInTheSettingsAndIgnoresIndexesOutsideThePalette) {
    IniFile& ini = configuration.iniFile();
    // Only 2 is a palette index. 16 and -1 lie just outside, so Symbol and Comment keep their
    // defaults, 0 and 1.
    ini.writeInt("Color Table", "Markblock", 2);
    ini.writeInt("Color Table", "Symbol", 16);
    ini.writeInt("Color Table", "Comment", -1);
    {
        ColorTable table(configuration, reporter);
        EXPECT_EQ(table.scheme(), (ColorScheme{14, 1, 3, 0, 2, 8, 7, 4, 5, 0}));
        // Fetched before the scheme changes, so the lexer already handed out has to show the new
        // colour.
        const auto lexer = table.defaultLexer();
        table.setScheme({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        EXPECT_EQ(lexer->tokenColor(TokenKind::Number), (Color{0, 0, 255}));
    }
    // The table has gone, so the values come from the settings. The slots follow the alphabetical
    // order of the keys: with the scheme 0 to 9, Background holds 0 and Symbol 9, and a missing
    // key would read -1.
    int slot = 0;
    for (const char* key : {"Background", "Comment", "Default", "Keyword", "Markblock", "Marktext",
                            "Number", "Preproc", "String", "Symbol"}) {
        EXPECT_EQ(ini.readInt("Color Table", key, -1), slot++) << key;
    }
}

TEST_F(ColorTableTest, SharesOneLexerForAnExtensionUntilItIsDropped) {
    ColorTable table(configuration, reporter);
    saveProfile("ini", "old");
    const auto held = table.profileForExtension("INI");
    // Only the first three letters count, in either case, so init finds the profile of INI, while
    // in has none and gets the default.
    EXPECT_EQ(table.profileForExtension("init"), held);
    EXPECT_EQ(table.profileForExtension("in"), table.defaultLexer());

    saveProfile("ini", "new");
    table.dropProfile("Ini");
    EXPECT_EQ(table.profileForExtension("ini")->description(), "new");
    // Dropping a profile does not touch a lexer that is still held.
    EXPECT_EQ(held->description(), "old");
}

TEST_F(ColorTableTest, ProfileFilesStayInTheConfigurationDirectory) {
    const std::string directory = configuration.directory(InstallDirectory::Configuration);
    EXPECT_EQ(profileFilePath(configuration, "html"), directory + "KELMHTM.PRF");
    EXPECT_EQ(profileFilePath(configuration, ""), directory + "KELM.PRF");
    EXPECT_EQ(directoryOf(profileFilePath(configuration, "/..")) + "/", directory);
}

}  // namespace
}  // namespace kelm
