/*
 * Sends commands and keys through the whole frame and looks at the text, the cursor and the status
 * line that result. Two tests draw their commands at random from the command table, after
 * staysInDocument has dropped those that would leave the document. The generators start from their
 * default seed, so a failing run can be repeated.
 */
#include "commands/command_processor.h"

#include <random>

#include "commands/command_fixture.h"
#include "foundation/message_buffer.h"
#include "platform/window/clipboard.h"
#include "text/search_engine.h"
#include "tools/output/standard_output_window.h"

namespace kelm {
namespace {

using enum Command;

/// Whether it works on the active document without a dialog, a file or another window.
bool staysInDocument(const CommandTableEntry& entry) {
    // An entry without a refresh afterwards is taken to open a dialog; MarkPrint is named because
    // that rule misses it.
    const bool opensDialog = !entry.refreshAfterCommand || entry.id == MarkPrint;
    const bool needsDocument = entry.needs == Needs::Document || entry.needs == Needs::Writable;
    // Relies on the order of the command numbers: whatever comes before LineCut is left out.
    return needsDocument && !opensDialog && entry.id >= LineCut && entry.id != FunctionFindAll;
}

class Processor : public CommandFixture {
protected:
    static constexpr std::string_view sample = "int f(int a)\n{\n\treturn |g(\"a b\");\n\n}\nend";

    /// The default keys, with Ctrl+K as a prefix of D, and a Home that goes further each time.
    void useOwnKeymap() {
        const KeyStroke prefix{characterKey('K'), ShiftState::Control};
        Keymap keymap(defaultBindings());
        keymap.bind(prefix, {{characterKey('D')}, LineDelete});
        keymap.bind({}, {{Key::Home}, MoveDocumentStartEx});
        ASSERT_TRUE(keymap.save("Own", configuration(), frame().statusBar()));
        ASSERT_TRUE(frame().processor().loadKeymap("Own"));
    }

    void runAtRandom(int count, std::mt19937& random) {
        const auto entries = CommandTable::entries();
        while (count > 0) {
            const CommandTableEntry& entry = entries[random() % entries.size()];
            // Skipped entries do not lower the count, so 500 means 500 commands run. A character
            // follows whenever the count reaches a multiple of 4, which makes 125 for 500.
            if (!staysInDocument(entry)) continue;
            frame().onCommand(entry.id);
            if (--count % 4 != 0) continue;
            frame().processor().typeCharacter("a {\t"[random() % 4], ShiftState::None);
            // typeCharacter leaves the refresh to the pane, so it is asked for here.
            window().pane().updateAfterEdit();
        }
    }
};

TEST_F(Processor, APrefixHoldsForOneKey) {
    useOwnKeymap();
    // In the first case one D deletes the line and the next is typed. A key unbound after the
    // prefix is swallowed but still uses the prefix up, so the D after X is typed as well.
    check({
        {"bound", "|a\nb", {Keys{"Ctrl+K D D"}}, "d|b"},
        {"unbound character", "|a", {Keys{"Ctrl+K X D"}}, "d|a"},
        {"unbound other key", "|a", {Keys{"Ctrl+K F9 Right"}}, "a|"},
    });
}

TEST_F(Processor, HoldingHomeCountsAsOnePress) {
    useOwnKeymap();
    openWithCursor("a\nb|");
    // A second keyDown without a keyUp is a repeat and stays at the line start. After the release,
    // Home takes its next stage, the start of the document.
    desktop.keyDown("Home");
    desktop.keyDown("Home");
    desktop.keyUp("Home");
    EXPECT_EQ(textWithCursor(), "a\n|b");
    desktop.press("Home");
    EXPECT_EQ(textWithCursor(), "|a\nb");
}

TEST_F(Processor, AMissingKeymapGivesWayToTheBuiltInOne) {
    EXPECT_FALSE(frame().processor().loadKeymap("Missing"));
    EXPECT_EQ(status(), textOf(Text::KeymapLoadFailed));
    check({{"keys work", "|a", {Keys{"End"}}, "a|"}});
}

TEST_F(Processor, AQuoteThatCannotBeTypedDoesNotDeadenTheKeys) {
    // No document is open yet to take the quoted key. If the quote stayed pending, it would
    // swallow Alt+E and the file dialog would not come.
    run(CharQuote);
    dialogs.expectFileDialog({});
    desktop.press("Alt+E");
    check({{"read-only", "|a", {FileReadOnlySet, CharQuote, Keys{"X End"}}, "a|"}});
}

TEST_F(Processor, AnOutputWindowKeepsItsListKeysAndCopiesItsLines) {
    const Document& document = openWithCursor(sample).document();
    perform({FunctionFindAll, Keys{"Home Down Del Ctrl+C"}, Typed{"x"}});
    EXPECT_EQ(frame().activeChild(), &frame().standardOutputWindow());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.cursorLineIndex(), 2);
    EXPECT_TRUE(hostClipboard().text()->ends_with(" 00001: int f(int a)\r\n"));
}

TEST_F(Processor, WithoutADocumentOnlyTheFileCommandsExplain) {
    for (const CommandTableEntry& entry : CommandTable::entries()) {
        if (!staysInDocument(entry)) continue;
        EXPECT_FALSE(run(entry.id)) << entry.name;
    }
    EXPECT_NE(status(), textOf(Text::NeedsDocument));
    EXPECT_EQ(statusAfter(FileSave), textOf(Text::NeedsDocument));
}

TEST_F(Processor, NothingChangesAReadOnlyDocument) {
    openWithCursor(sample);
    // Leaves one character to undo and one to redo, so both commands would have something to
    // change if they were let through.
    perform({Typed{"ab"}, Undo, FileReadOnlyToggle});
    const std::string before = text();
    std::mt19937 random;
    runAtRandom(3000, random);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(statusAfter(Redo), textOf(Text::DocumentReadOnly));
}

TEST_F(Processor, WhateverWasDoneCanBeUndone) {
    std::mt19937 random;
    for (int round = 0; round < 16; ++round) {
        // The bits of the round give every mix of the four options: round 13 is 8 + 4 + 1, so
        // insertMode and useTabs are on, keyDeleteMark is off and smartBraceMode is 1.
        configuration().insertMode = (round & 1) != 0;
        configuration().keyDeleteMark = (round & 2) != 0;
        configuration().useTabs = (round & 4) != 0;
        configuration().smartBraceMode = round / 8;
        openWithCursor(sample);
        const std::string before = text();
        runAtRandom(500, random);
        while (document().undoManager().undo()) {
        }
        EXPECT_EQ(text(), before) << round;
        EXPECT_FALSE(document().isModified());
    }
}

TEST_F(Processor, EachSwitchSetsResetsAndTogglesItsOwnOption) {
    const Options& options = configuration();
    const SearchSettings& search = frame().processor().parts().searchEngine.settings();
    const std::pair<Command, const bool&> switches[] = {
        {FileBackupSet, options.autoBackup},   {LineWrapSet, options.lineWrap},
        {InsertModeSet, options.insertMode},   {ToolBarViewSet, options.toolBar},
        {StatusBarViewSet, options.statusBar}, {SearchCaseSet, search.caseCheck},
        {SearchWordSet, search.wholeWord},     {SearchRegexpSet, search.regExpress},
        {SearchDirectionSet, search.forward},
    };
    for (const auto& [set, option] : switches) {
        // Relies on the three numbers of a switch following one another. Setting twice shows that
        // it does not toggle; on, on, off, on, off, off gives "110100".
        const Command reset = set + 1;
        const Command toggle = set + 2;
        std::string states;
        for (const Command command : {set, set, toggle, toggle, reset, reset}) {
            run(command);
            states += option ? '1' : '0';
        }
        EXPECT_EQ(states, "110100") << CommandTable::nameOf(set);
    }
    EXPECT_FALSE(frame().statusBar().isVisible());
    EXPECT_EQ(status(), "The search direction is 'Up'");
    EXPECT_EQ(statusAfter(LineWrapToggle), "The automatic line wrapping feature is 'On'");
}

TEST_F(Processor, AMacroPlaysWhatWasTypedSelectedAndRun) {
    openWithCursor("|ab\ncd\nef");
    run(MacroRecordToggle);
    EXPECT_EQ(frame().statusBar().recordingText(), "REC");
    // MacroPlay during recording must change neither the text nor the macro. Each later play
    // replaces the first character of its line and moves down one: "cd" becomes "<>d", then "ef"
    // becomes "<>f".
    perform({Keys{"Shift+Right"}, Typed{"<>"}, MacroPlay, Keys{"Home Down"}, MacroRecordToggle});
    EXPECT_EQ(frame().statusBar().recordingText(), "");

    perform({MacroPlay, MacroPlay});
    EXPECT_EQ(text(), "<>b\n<>d\n<>f");
}

TEST_F(Processor, AMacroOutlivesTheWindowsThatItCloses) {
    for (int count = 0; count < 3; ++count) {
        openWithCursor("|a");
    }
    perform({MacroRecordToggle, Keys{"Shift+End"}, FileClose, MoveLineEnd, MacroRecordToggle});
    // Recording closed one of the three windows, so the first two rounds close the rest and the
    // others run with no window at all.
    frame().processor().recorder().playRepeated(5);
    EXPECT_TRUE(frame().children().empty());
}

}  // namespace
}  // namespace kelm
