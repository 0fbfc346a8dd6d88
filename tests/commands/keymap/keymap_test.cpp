/*
 * Exercises the keymap in memory, the spelling of keys and the list of named prefix keys. A keymap
 * is a set of tables, one for keys without a prefix and one for each prefix key. Lookup keeps
 * state: finding a prefix selects its table for the lookups that follow, until the prefix is
 * cancelled. The last tests read prefix names from a file and let them appear in the menu texts.
 */
#include "commands/keymap/keymap.h"

#include <gtest/gtest.h>

#include "commands/keymap/key_names.h"
#include "resources/menus.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using enum Command;

KeyStroke stroke(int keyCode, int shiftState = 0) {
    return {static_cast<Key>(keyCode), static_cast<ShiftState>(shiftState)};
}

const KeyStroke ctrlK = stroke('K', 2);

TEST(Keymap, TheBuiltInOneBindsEachKeyOnce) {
    Keymap keymap(defaultBindings());
    EXPECT_EQ(defaultBindings().size(), 101u);
    // If two entries shared a key but not a command, lookup could return only one of them and the
    // other would fail here.
    for (const KeyBinding& binding : defaultBindings()) {
        EXPECT_EQ(keymap.lookup(binding.key), binding.command) << keyText(binding.key);
    }
    // 0x70 is F1, so 0x7E is F15; shift state 5 is Alt (4) plus Shift (1).
    EXPECT_EQ(keymap.lookup(stroke(0x7E, 5)), MacroExecute15);
    EXPECT_EQ(keymap.lookup(stroke('Z', 6)), Unbound);
    EXPECT_EQ(Keymap().lookup(stroke('Z', 2)), Unbound);
}

TEST(Keymap, AKeyWithoutACodeIsNoPrefix) {
    Keymap keymap(defaultBindings());
    // An empty stroke stands for the table without a prefix when binding, so it must not count as
    // a prefix itself.
    EXPECT_EQ(keymap.lookup({}), Unbound);
    EXPECT_FALSE(keymap.isPrefixKey({}));
}

TEST(Keymap, APrefixLeadsToItsTableUntilCancelled) {
    Keymap keymap;
    keymap.bind(ctrlK, {stroke('S'), FileSave});
    keymap.bind(ctrlK, {ctrlK, LineDelete});
    keymap.bind({}, {stroke('S', 2), SearchNext});

    EXPECT_EQ(keymap.lookup(stroke('S')), Unbound);
    EXPECT_EQ(keymap.lookup(ctrlK), PrefixTaken);
    EXPECT_EQ(keymap.lookup(stroke('S')), FileSave);
    // Finding S did not leave the prefix table, so Ctrl+K now yields its binding there instead of
    // PrefixTaken, and Ctrl+S stays hidden until cancelPrefix.
    EXPECT_EQ(keymap.lookup(ctrlK), LineDelete);
    EXPECT_EQ(keymap.lookup(stroke('S', 2)), Unbound);
    keymap.cancelPrefix();
    EXPECT_EQ(keymap.lookup(stroke('S', 2)), SearchNext);
}

TEST(Keymap, PassesOverABindingWithoutACommand) {
    EXPECT_EQ(Keymap({{ctrlK, Unbound}, {ctrlK, Undo}}).lookup(ctrlK), Undo);
}

TEST(Keymap, RefusesNewKeysAndPrefixesWhenFull) {
    Keymap keymap;
    for (int code = 1; code <= 500; ++code) {
        ASSERT_TRUE(keymap.bind({}, {stroke(code), Undo}));
    }
    EXPECT_FALSE(keymap.bind({}, {stroke(501), Undo}));
    // A full table still accepts a new command for a key it holds, since that takes no further
    // entry.
    EXPECT_TRUE(keymap.bind({}, {stroke(7), Redo}));
    EXPECT_EQ(keymap.lookup(stroke(7)), Redo);

    // The table without a prefix counts towards the limit: it and 27 prefixes make 28 tables, so
    // the 28th prefix is refused.
    for (int code = 1; code < 28; ++code) {
        ASSERT_TRUE(keymap.bind(stroke(code, 2), {ctrlK, Undo}));
    }
    EXPECT_FALSE(keymap.bind(stroke(28, 2), {ctrlK, Undo}));
}

TEST(Keymap, UnbindingFillsTheGapAndKeepsAnEmptyTable) {
    Keymap keymap({{stroke('A'), Undo}, {stroke('B'), Redo}, {stroke('C'), Tab}});
    EXPECT_TRUE(keymap.unbind({}, stroke('A')));
    // The last binding moves into the gap, so A, B, C becomes C, B. Code that removes bindings
    // cannot rely on their order or on old positions.
    EXPECT_EQ(keymap.tables()[0].bindings.front().command, Tab);
    EXPECT_FALSE(keymap.unbind({}, stroke('A')));
    EXPECT_FALSE(keymap.unbind(ctrlK, stroke('B')));
    EXPECT_TRUE(keymap.unbind({}, stroke('B')));
    EXPECT_TRUE(keymap.unbind({}, stroke('C')));
    EXPECT_EQ(keymap.tables().size(), 1u);
}

TEST(KeyNames, SpellAKeyWithItsModifiers) {
    // The shift state is a sum of bits: 1 Shift, 2 Ctrl, 4 Alt. Thus 3 gives Ctrl+Shift, while 6,
    // Ctrl with Alt, has no text at all.
    const std::pair<KeyStroke, std::string_view> cases[] = {
        {stroke(0x70, 3), "Ctrl+Shift+F1"},
        {stroke(0x87, 5), "Alt+Shift+F24"},
        {stroke(0x2E), "Delete"},
        {stroke(0xBD, 2), "Ctrl+Minus"},
        {stroke(0x90, 1), "Shift+NumLock"},
        {stroke(0x69, 4), "Alt+Numpad9"},
        {stroke(0xC0), "VK_0xC0"},
        {stroke(0xFF, 2), "Ctrl+"},
        {stroke('Z', 6), ""},
        {stroke('Z', 0xFFFF), ""},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(keyText(key), text);
    }
    EXPECT_EQ(virtualKeyNames().size(), 119u);
}

struct PrefixKeys : testing::Test {
    PrefixKeyList listFrom(std::string_view text) {
        home.write("kConfig/prefix.dat", text);
        return PrefixKeyList(configuration);
    }

    ScratchDirectory home;
    Configuration configuration{home.path()};
};

TEST_F(PrefixKeys, SkipCommentsAndIncompleteLines) {
    const auto list =
        listFrom("#A 1 2\r\n;B 1 2\n/C 1 2\n\nCtrlK 75 2\r\nHalf 76\nAVeryLongName 81 4");
    // The list opens with an entry for no prefix. Half lacks its shift state and is dropped, and
    // the long name is cut to nine characters.
    const std::vector<PrefixKey> expected{
        {"(None)", {}}, {"CtrlK", ctrlK}, {"AVeryLong", stroke(81, 4)}};
    EXPECT_TRUE(std::ranges::equal(list.entries(), expected));
}

TEST_F(PrefixKeys, AreNoMoreThanAKeymapCanHold) {
    std::string text;
    for (int line = 0; line < 40; ++line) {
        text += "Key 75 2\n";
    }
    // The entry for no prefix is included, so 27 of the 40 lines are taken, matching the 28 tables
    // of a keymap.
    EXPECT_EQ(listFrom(text).entries().size(), 28u);
}

TEST_F(PrefixKeys, ShowInTheMenusWithTheKeysThatWork) {
    const auto list = listFrom("CtrlK 75 2\n");
    Menu menu = mainMenuBar().front();
    const auto textOf = [&](Command command) { return menu.find(command)->keyText; };
    Keymap(defaultBindings()).updateMenuKeyTexts(menu, list);
    EXPECT_EQ(textOf(FileOpen), "Alt+E");

    Keymap keymap({{stroke('N', 2), FileNew}});
    keymap.bind(ctrlK, {stroke('S'), FileSave});
    keymap.updateMenuKeyTexts(menu, list);
    // The prefix appears under its name from the list, CtrlK, and not as Ctrl+K. FileOpen, unbound
    // in this keymap, loses the Alt+E that the earlier update gave it.
    EXPECT_EQ(textOf(FileSave), "CtrlK S");
    EXPECT_EQ(textOf(FileOpen), "");
    EXPECT_EQ(textOf(FileNew), "");
}

}  // namespace
}  // namespace kelm
