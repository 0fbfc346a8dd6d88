/*
 * Checks how a set of templates is read from its file, searched, edited in its dialog and saved.
 * Each test builds the bytes of a file, makes a set from them, and then looks at the set, at the
 * reported messages or at the bytes saved. Dialog tests pass a script that plays the user, and
 * only a script that ends with OK changes the file. The layout built here must agree with the one
 * the set reads, down to the byte.
 */
#include "commands/templates/template_set.h"

#include <gmock/gmock.h>

#include "foundation/message_buffer.h"
#include "resources/dialogs/macro_dialogs.h"
#include "support/dialog_fixture.h"
#include "support/info_bytes.h"

namespace kelm {
namespace {

using enum TemplateControl;

constexpr std::string_view setFile = "kConfig/KelmElec.INF";

// A record takes 1038 bytes: 2 for the length of the name, 11 for the name and 1025 for the
// expansion. The longest texts are 10 and 1024 characters, one less than their fields.
std::string record(std::string_view name, std::string_view expansion) {
    return words({static_cast<int>(name.size())}) + field(name, 11) + field(expansion, 1025);
}

void add(DialogUser& user, std::string_view name, std::string_view expansion) {
    user.type(Name, name);
    user.type(Expansion, expansion);
    user.click(Add);
}

struct ElectricTemplates : DialogFixture {
    // The count is written as given and need not match the records, so a test can claim more than
    // the file holds.
    TemplateSet setOf(int count, const std::string& records, std::string_view version = "01.00") {
        return setFrom(infoHeader("FILE_ELECINFO", version) + words({count}) + records);
    }

    // Replaces the file of any earlier call, and does so before the set is made, so that the set
    // meets these bytes.
    TemplateSet setFrom(const std::string& bytes) {
        home.write(setFile, bytes);
        return TemplateSet(context);
    }

    // The script must be registered before the dialog runs. The result is true after OK and false
    // when the script ends without it.
    bool inDialog(TemplateSet& set, DialogDriver::Script script) {
        driver.expectDialog("Template Options", std::move(script));
        return set.runOptionsDialog();
    }

    // Leaves out the header, so comparisons begin at the count.
    std::string savedBody() const { return home.read(setFile).substr(infoHeaderSize); }
};

TEST_F(ElectricTemplates, AreFoundByExactNameEvenInAnUnsortedFile) {
    const auto set = setOf(3, record("while", "w") + record("FOR", "F") + record("for", "f"));
    EXPECT_EQ(set.find("while")->expansion, "w");
    EXPECT_EQ(set.find("for")->expansion, "f");
    EXPECT_EQ(set.find("FOR")->expansion, "F");
    EXPECT_FALSE(set.find("fo"));
    EXPECT_FALSE(set.find("While"));
}

TEST_F(ElectricTemplates, ADamagedFileGivesItsWholeTemplates) {
    const std::string records = record("do", "d") + record("if", "if () {");
    const std::string whole = infoHeader("FILE_ELECINFO") + words({2}) + records;
    // Where the second record starts: after the header, the 2 bytes of the count and one record of
    // 1038 bytes. The cuts below are measured from here.
    const std::size_t next = infoHeaderSize + 2 + 1038;
    const ElectricTemplate doLoop{"do", "d"};
    const struct {
        std::string bytes;
        std::vector<ElectricTemplate> templates;
    } cuts[] = {
        {whole.substr(0, 139), {}},                  // in the header
        {whole.substr(0, infoHeaderSize + 1), {}},   // at the count
        {whole.substr(0, next), {doLoop}},           // at a record boundary
        {whole.substr(0, next + 1), {doLoop}},       // in a name's length
        {whole.substr(0, next + 2 + 5), {doLoop}},   // in a name
        {whole.substr(0, next + 13 + 3), {doLoop}},  // in an expansion
        {infoHeader("FILE_ELECINFO") + words({3}) + records, {doLoop, {"if", "if () {"}}},
        {infoHeader("FILE_ELECINFO", "02.00") + words({2}) + records, {}},  // another version
    };
    for (const auto& [bytes, templates] : cuts) {
        // Every case expects the same message, so one left from the round before would hide a
        // missing report.
        reporter.messages.clear();
        EXPECT_THAT(setFrom(bytes).templates(), testing::ElementsAreArray(templates))
            << bytes.size();
        EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, "KelmElec.INF"));
    }

    // The length field here reads as 0x7878, or 30840, far beyond the name's field. The name still
    // ends at 10 characters and the expansion at 1024.
    EXPECT_THAT(
        setOf(1, std::string(1038, 'x')).templates(),
        testing::ElementsAre(ElectricTemplate{std::string(10, 'x'), std::string(1024, 'x')}));
}

TEST_F(ElectricTemplates, AFileOfAnotherVersionIsNotSavedOver) {
    const std::string newer = infoHeader("FILE_ELECINFO", "02.00") + words({1}) + record("n", "e");
    auto set = setFrom(newer);
    EXPECT_TRUE(inDialog(set, [](DialogUser& user) {
        add(user, "mine", "m");
        user.ok();
    }));
    EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, "KelmElec.INF"));
    // OK returns true, yet the file keeps its bytes and "mine" is not written.
    EXPECT_EQ(home.read(setFile), newer);
}

TEST_F(ElectricTemplates, AreSavedInNameOrderOnlyOnOk) {
    auto set = setOf(1, record("while", "w"));
    // Without OK the added "if" is dropped, so it is missing from what the second dialog saves.
    EXPECT_FALSE(inDialog(set, [](DialogUser& user) { add(user, "if", "i"); }));
    EXPECT_TRUE(inDialog(set, [](DialogUser& user) {
        add(user, "For", "f");
        add(user, "do", "d");
        user.ok();
    }));
    // The order ignores case: by character codes "For" would come before "do".
    EXPECT_EQ(savedBody(),
              words({3}) + record("do", "d") + record("For", "f") + record("while", "w"));
}

TEST_F(ElectricTemplates, TheSelectedOneOfTwoNamesakesIsChanged) {
    auto set = setOf(2, record("do", "d") + record("if", "if () {"));
    inDialog(set, [](DialogUser& user) {
        // Adding "if" with "if ()", the beginning of the expansion already there, makes no new
        // entry but selects the existing one at index 1. With "other" it does become a third
        // entry, at index 2.
        add(user, "if", "if ()");
        EXPECT_EQ(user.items(Templates).size(), 2u);
        EXPECT_EQ(user.selection(Templates), 1);

        add(user, "if", "other");
        user.select(Templates, 2);
        EXPECT_EQ(user.text(Expansion), "other");
        user.type(Name, "else");
        user.click(Update);
        user.select(Templates, 0);
        user.press(Key::Delete);
        user.ok();
    });
    EXPECT_EQ(savedBody(), words({2}) + record("else", "other") + record("if", "if () {"));
}

TEST_F(ElectricTemplates, AFullSetRefusesAnotherButAllowsAnUpdate) {
    // Of the 70 records the set keeps 63, which is its limit, so Add is refused while Update,
    // which leaves the count alone, goes through.
    auto set = setOf(70, std::string(70 * 1038, 'x'));
    inDialog(set, [&](DialogUser& user) {
        add(user, "more", "m");
        EXPECT_EQ(reporter.last(), message(Text::TemplateSetFull));
        user.select(Templates, 0);
        user.type(Name, "renamed");
        user.click(Update);
        user.ok();
    });
    EXPECT_EQ(set.templates().size(), 63u);
    EXPECT_TRUE(set.find("renamed"));
}

}  // namespace
}  // namespace kelm
