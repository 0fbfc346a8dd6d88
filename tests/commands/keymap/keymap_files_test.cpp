/*
 * Checks the two stored forms of a keymap, a binary file in the configuration directory and an
 * editable text, and what happens to damaged input. The fixture writes raw input into a scratch
 * directory and hands it to the loader or importer; the tests then look keys up, or save and
 * export again and compare. A binary body holds a marking flag and a count of tables, then for
 * each table its prefix key, a count and bindings of three words.
 */
#include <gmock/gmock.h>

#include "commands/keymap/keymap.h"
#include "commands/keymap/keymap_names.h"
#include "foundation/message_buffer.h"
#include "support/info_bytes.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using enum Command;
using testing::ElementsAre;

constexpr KeyStroke ctrlK{characterKey('K'), ShiftState::Control};
constexpr KeyStroke keyS{characterKey('S')};

struct KeymapFiles : testing::Test {
    std::optional<Keymap> loadBytes(const std::string& bytes) {
        // The file is written as Work.BND but asked for as work, so these loads also depend on a
        // lookup that ignores case and supplies the extension.
        home.write("kConfig/Work.BND", bytes);
        return Keymap::load("work", configuration, reporter);
    }

    std::optional<Keymap> loadBody(const std::string& body) {
        return loadBytes(infoHeader("FILE_KEYMAP") + body);
    }

    std::optional<Keymap> importFrom(std::string_view text) {
        return Keymap::importText(home.write("in.key", text));
    }

    std::string exported(const Keymap& keymap) {
        EXPECT_TRUE(keymap.exportText(home.path("out.KX")));
        return home.read("out.KX");
    }

    ScratchDirectory home;
    // Members are built in the order of their declaration, so home has to stay above the
    // configuration that takes its path.
    Configuration configuration{home.path()};
    RecordingReporter reporter;
};

TEST_F(KeymapFiles, AreReadAndWrittenToTheByte) {
    // Read in order: marking flag off, two tables; the first has prefix 0 0, which means none, and
    // one binding; the second belongs to Ctrl+K and binds S to 1004, FileSave.
    const std::string body = words({0, 2, 0, 0, 1, 'Z', 2, 1202, 'K', 2, 1, 'S', 0, 1004});
    const auto keymap = loadBody(body);
    ASSERT_TRUE(keymap);
    EXPECT_FALSE(keymap->cuaMarking());
    EXPECT_EQ(keymap->lookupInTable(ctrlK, keyS), FileSave);

    // Saving replaces the given extension and adjusts the case of the name, so MY.key becomes
    // My.BND.
    ASSERT_TRUE(keymap->save("MY.key", configuration, reporter));
    EXPECT_EQ(home.read("kConfig/My.BND").substr(infoHeaderSize), body);
}

TEST_F(KeymapFiles, AnOverLongTableDoesNotDerailTheNext) {
    // The first of thirty tables announces 600 bindings. Only 500 are kept, but the other 100 must
    // still be consumed, or the next prefix would be read from the middle of a binding.
    std::string body = words({1, 30, 0, 0, 600});
    for (int code = 1; code <= 600; ++code) {
        body += words({code, 0, 1202});
    }
    for (int table = 1; table < 30; ++table) {
        body += words({'K', 2, 1, 'S', 0, 1000 + table});
    }
    auto keymap = loadBody(body);
    ASSERT_TRUE(keymap);
    EXPECT_EQ(keymap->tables().size(), 28u);
    EXPECT_EQ(keymap->tables()[0].bindings.size(), 500u);
    // This lookup switches to the table of Ctrl+K, where the next one finds S. Of the tables
    // numbered 0 to 29 the first 28 are kept, so the last binds S to 1000 + 27.
    EXPECT_EQ(keymap->lookup(ctrlK), PrefixTaken);
    EXPECT_EQ(numberOf(keymap->lookup(keyS)), 1027) << "the last table of a prefix wins";
}

TEST_F(KeymapFiles, NumbersThatAreNoCommandsBindNothing) {
    for (const int number : {0, 1095, 1500, 2001, 2050, 65535}) {
        EXPECT_EQ(loadBody(words({1, 1, 0, 0, 1, 'S', 0, number}))->lookup(keyS), Unbound);
    }
}

TEST_F(KeymapFiles, ForeignAndTruncatedOnesAreRefused) {
    const std::string whole = infoHeader("FILE_KEYMAP") + words({1, 1, 0, 0, 1, 'S', 0, 1004});
    ASSERT_TRUE(loadBytes(whole));
    // A word takes two bytes: the table count lies at offsets 2 and 3 of the body, the binding
    // count at 8 and 9, the binding at 10 to 15. Cuts at 3, 9 and 14 therefore end inside each of
    // them.
    for (const std::string& bytes : {
             infoHeader("FILE_EXTENSION") + words({1, 0}),
             infoHeader("FILE_KEYMAP", "02.00") + words({1, 0}),
             whole.substr(0, 139),                  // in the header
             whole.substr(0, infoHeaderSize + 3),   // at the count of tables
             whole.substr(0, infoHeaderSize + 9),   // at a count of bindings
             whole.substr(0, infoHeaderSize + 14),  // in a binding
             infoHeader("FILE_KEYMAP") + words({1, 1, 0, 0, 2, 'S', 0, 1004}),  // a count above
             infoHeader("FILE_KEYMAP") + words({1, 2, 0, 0, 0}),  // the bindings or tables
         }) {
        reporter.messages.clear();
        EXPECT_FALSE(loadBytes(bytes)) << bytes.size();
        EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, "Work"));
    }
}

TEST_F(KeymapFiles, ANameStaysInTheConfigurationDirectory) {
    // Creates the folder Sub, so that the refusal of sub/in cannot be put down to a missing
    // directory.
    home.write("kConfig/Sub/keep", "");
    for (const char* name : {"../Up", "sub/in", "/tmp/x", "a\\b", ".BND", ""}) {
        EXPECT_FALSE(Keymap().save(name, configuration, reporter)) << name;
    }
}

TEST_F(KeymapFiles, AreFoundInAnyCase) {
    home.write("kConfig/OLD.bnd", infoHeader("FILE_KEYMAP") + words({1, 0}));
    Keymap().save("2nd", configuration, reporter);
    EXPECT_THAT(keymapNames(configuration), ElementsAre("<Default Keymap>", "2nd", "Old"));
    EXPECT_TRUE(Keymap::load("Old", configuration, reporter));
}

TEST_F(KeymapFiles, TheBuiltInKeymapSurvivesTheTextForm) {
    const std::string text = exported(Keymap(defaultBindings()));
    EXPECT_THAT(text, testing::StartsWith("1\r\n1\r\n0000 000 00101\r\n0069 004 FileOpen\r\n"
                                          "0087 004 FileSave\r\n0079 004 FileSaveAs\r\n"));
    EXPECT_THAT(importFrom(text)->tables()[0].bindings,
                testing::UnorderedElementsAreArray(defaultBindings()));
}

TEST_F(KeymapFiles, ABindingWithoutANameDoesNotDerailTheImport) {
    const std::string unknown(200, 'x');
    const std::string text =
        exported(*importFrom("0 2  0 0 2  65 0 " + unknown + "  66 0 Undo  75 2 1  83 0 FileSave"));
    EXPECT_EQ(text,
              "0\r\n2\r\n0000 000 00002\r\n0066 000 Undo\r\n0065 000 \r\n"
              "0075 002 00001\r\n0083 000 FileSave\r\n");
    EXPECT_EQ(exported(*importFrom(text)), text);
}

TEST_F(KeymapFiles, AnImportKeepsWhatItCouldReadButRefusesOtherText) {
    // Three tables and 400 bindings are announced, but the text ends inside the second binding;
    // the first stays usable.
    EXPECT_EQ(importFrom("1 3  0 0 400  83 0 Undo  84")->lookup(keyS), Undo);
    EXPECT_FALSE(importFrom("int main() {}"));
    EXPECT_FALSE(Keymap::importText(home.path("missing.key")));
}

}  // namespace
}  // namespace kelm
