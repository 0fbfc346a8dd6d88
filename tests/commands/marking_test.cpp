/*
 * Tests marking text, cutting, copying and pasting it, and selecting with Shift held. Most tests
 * are tables: a bar shows the cursor in the text before and after, and the steps between are
 * commands or key presses sent through the simulated desktop. Special attention goes to the
 * position below the last line, which the cursor can reach although it holds no text. The Shift
 * tests press and release the key separately, since a selection ends with the release, wherever
 * that arrives.
 */
#include "commands/command_fixture.h"

namespace kelm {
namespace {

using enum Command;
using Marking = CommandFixture;

TEST_F(Marking, KindsOfMark) {
    // The three kinds differ in what Down covers. From a|b, a stream takes "b", the line break and
    // "c"; a column takes the same columns of both lines; a line mark takes both lines whole. In
    // the toggled-off case no mark is left, so Del removes just the character at the cursor, c.
    check({
        {"stream", "a|b\ncd\nef", {Keys{"Alt+M Down Del"}}, "a|d\nef"},
        {"column", "a|bc\ndef", {Keys{"Alt+C Down Right Del"}}, "a|c\ndf"},
        {"lines", "a|b\ncd\nef", {Keys{"Alt+L Down Del"}}, "e|f"},
        {"one kind turns into another", "a|b\ncd\nef", {Keys{"Alt+M Down Alt+L Del"}}, "e|f"},
        {"toggled off", "a|bc", {Keys{"Alt+M Right Alt+M Del"}}, "ab|"},
        {"end of a word", "ab|cd e", {MarkWordEnd, MarkCaseUpper}, "ab|CD e"},
        {"all", "a\nb|\nc", {MarkSelectAll, MarkDelete}, "|"},
        {"all, over a line mark", "a\nb|\nc", {MarkLineSet, MarkSelectAll, MarkDelete}, "|"},
        {"its two ends",
         "a|b\ncd",
         {Keys{"Alt+M Down"}, MarkCursorToggle},
         "a|b\ncd",
         keepingMarks},
        {"and back",
         "a|b\ncd",
         {Keys{"Alt+M Down"}, MarkCursorStart, MarkCursorToggle},
         "ab\nc|d",
         keepingMarks},
    });
}

TEST_F(Marking, Clipboard) {
    // With no mark, the Ex commands and the keys fall back to the cursor's line, while the plain
    // forms do nothing. A copied line is inserted above the cursor's line: after a is cut and the
    // cursor moves to c, pasting gives b, a, c.
    check({
        {"cut and paste", "|ab cd", {MarkWordCurrent, Keys{"Shift+Del End Ctrl+V Home"}}, "| cdab"},
        {"paste over a mark",
         "|ab cd",
         {MarkWordCurrent, MarkCopy, MoveWordNext, MarkWordCurrent, MarkPasteEx, MoveLineHome},
         "|ab ab"},
        {"copy takes the line", "a|\nb", {Keys{"Ctrl+C Ctrl+V"}}, "a\na|\nb"},
        {"cut takes the line", "|a\nb\nc", {MarkCutEx, MoveLineDown, MarkPasteEx}, "b\na\n|c"},
        {"the plain forms need a mark", "|a", {LineCopy, MarkCut, MarkPaste, MarkDelete}, "|a"},
    });
}

TEST_F(Marking, EmptyLinesAndTheLastLineCutAndPasteBack) {
    // Reverses the default placement of pasted lines: b is then inserted below c, where the cursor
    // stands, instead of above it.
    const auto insertingAfter = [](Options& options) { options.insertAfterCursor = true; };
    // Ctrl+PageDown goes to the position below the last line and Ctrl+PageUp back to the top. A
    // column mark pads short lines with blanks, so one column over two empty lines and x is pasted
    // as blank, blank, x.
    check({
        {"an empty line", "one\n|\ntwo", {Keys{"Alt+L Shift+Del Ctrl+V"}}, "one\n\n|two"},
        {"its copy", "one\n|\ntwo", {Keys{"Alt+L Ctrl+C Down Ctrl+V"}}, "one\n\n\n|two"},
        {"a stream over empty lines",
         "a\n|\n\nb",
         {Keys{"Alt+M Down Down Shift+Del Ctrl+V"}},
         "a\n\n\n|b"},
        {"a column past the end",
         "|\n\nx",
         {Keys{"Alt+C Down Down Right Ctrl+C Ctrl+PageDown Ctrl+V Ctrl+PageUp"}},
         "|\n\nx\n \n \nx"},
        {"a stream pasted past the end",
         "a\n|b",
         {Keys{"Alt+M Down Ctrl+C Ctrl+PageDown Ctrl+V Ctrl+PageUp"}},
         "|a\nb\nb"},
        {"a stream of whole lines",
         "a\n|b\nc\nd",
         {Keys{"Alt+M Down Ctrl+C Ctrl+V Ctrl+PageUp"}},
         "|a\nb\nc\nb\nd",
         insertingAfter},
        {"a line pasted past the end",
         "|a\nb",
         {Keys{"Ctrl+C Ctrl+PageDown Ctrl+V Ctrl+PageUp"}},
         "|a\nb\na"},
        {"the last lines",
         "a\n|b\nc",
         {Keys{"Alt+L Down Shift+Del Ctrl+V Ctrl+PageUp"}},
         "|a\nb\nc"},
        {"all lines", "a\nb|", {MarkSelectAll, Keys{"Shift+Del Ctrl+V Ctrl+PageUp"}}, "|a\nb"},
        {"no line past the end", "a\nb|", {Keys{"Ctrl+PageDown Shift+Del Ctrl+V"}}, "a\nb\n|"},
        {"and its copy holds none",
         "|a\nb",
         {Keys{"Ctrl+C Ctrl+PageDown Ctrl+C Ctrl+PageUp Ctrl+V"}},
         "|a\nb"},
    });
}

// From "ab\ncd\n", at its start. The position past the last line holds no text: a mark that
// reaches it takes no line and no blanks from it, and a cut pasted back where it was, undone or
// redone, saves the bytes that there were.
TEST_F(Marking, ThePositionPastTheLastLineHoldsNoText) {
    const struct {
        const char* name;
        const char* keys;
        // saved holds the file's bytes once the edit was undone, redone and written; copied is the
        // clipboard right after the keys. A stream reaching the last position copies an additional
        // line break, as in "cd\n\n", while a line mark gives "cd\n" and a column just "c".
        std::string_view saved, copied;
    } cases[] = {
        {"a stream deleted", "Down Shift+Down Del", "ab\n", ""},
        {"and cut and pasted back", "Down Shift+Down Shift+Del Ctrl+V", "ab\ncd\n", "cd\n\n"},
        {"everything cut", "Alt+M Down Down Home Shift+Del", "", "ab\ncd\n\n"},
        {"and pasted back", "Alt+M Down Down Home Shift+Del Ctrl+V", "ab\ncd\n", "ab\ncd\n\n"},
        {"a column", "Down Alt+C Down Right Shift+Del Ctrl+V", "ab\ncd\n", "c"},
        {"a stream from inside the last line", "Down Right Shift+Down Shift+Del Ctrl+V", "ab\ncd\n",
         "d"},
        {"and from inside the line above", "Right Alt+M Down Down Shift+Del Ctrl+V", "ab\ncd\n",
         "b\ncd\n"},
        {"nothing but that position",
         "Ctrl+PageDown Shift+Right Shift+Right Ctrl+C Ctrl+PageUp Ctrl+V", "ab\ncd\n", ""},
        {"whole lines", "Down Alt+L Down Shift+Del Ctrl+V", "ab\ncd\n", "cd\n"},
        {"a stream pasted there past column 0", "End Shift+Down Ctrl+C Down Ctrl+V",
         "ab\ncd\n\ncd\n", "\ncd\n"},
        {"as past the end of a line", "End Shift+Down Ctrl+C Up Right Right Ctrl+V", "ab\ncd\ncd\n",
         "\ncd\n"},
    };
    int count = 0;
    for (const auto& [name, keys, saved, copied] : cases) {
        // A file of its own gives each case a fresh undo history, so undoing everything leads back
        // to exactly this text.
        const std::string file = "past" + std::to_string(++count) + ".txt";
        open(file, "ab\ncd\n");
        // Some cases expect an empty clipboard, which text left by the case before would spoil.
        desktop.setClipboardText("");
        desktop.press(keys);
        EXPECT_EQ(desktop.clipboardText(), copied) << name;

        UndoManager& undo = document().undoManager();
        while (undo.undo()) {
        }
        EXPECT_EQ(text(), "ab\ncd") << name << " (undone)";
        // Undoing all steps must also bring back the unmodified state, not just the same text.
        EXPECT_FALSE(document().isModified()) << name << " (undone)";
        while (undo.redo()) {
        }
        desktop.press("Alt+W");
        EXPECT_EQ(work.read(file), saved) << name;
    }
}

TEST_F(Marking, AnEmptyLineReachesOtherProgramsAsALine) {
    openWithCursor("one\n|\ntwo");
    desktop.press("Alt+L Ctrl+C");
    // The line break is what distinguishes a copied empty line from a copy of nothing.
    EXPECT_EQ(desktop.clipboardText(), "\n");
}

TEST_F(Marking, ACutThatIsTooLargeKeepsTheTextAndTheMark) {
    std::string contents;
    // Each round adds 100 bytes, so the loop ends after 600 lines with exactly 60,000.
    while (contents.size() < 60'000) {
        contents += std::string(99, 'x') + '\n';
    }
    open("large.txt", contents);
    dialogs.expectMessage();
    perform({MarkSelectAll, MarkCutEx});
    // The text may be deleted only once the clipboard has taken it, so a refused cut leaves both
    // text and mark alone.
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(document().hasMark());
}

TEST_F(Marking, ShiftSelectsUntilItIsReleased) {
    openWithCursor("a|bc\ndef");
    desktop.keyDown("Shift");
    desktop.press("Down Right");
    desktop.keyUp("Shift");
    EXPECT_EQ(document().markRange(), (MarkRange{{1, 0}, {2, 1}}));
    EXPECT_FALSE(document().isMarking());

    desktop.press("Left");
    EXPECT_FALSE(document().hasMark());
}

TEST_F(Marking, ShiftHeldThroughACutSelectsAnew) {
    openWithCursor("|abcd");
    desktop.keyDown("Shift");
    // Del with Shift held is a cut. It removes a, and the next Right must start a new mark at the
    // cursor although Shift was not released; b and c go with the second cut.
    desktop.press("Right Del Right Right Del");
    EXPECT_EQ(textWithCursor(), "|d");
}

TEST_F(Marking, AShiftSelectionEndsWhenAnotherWindowComesForward) {
    const Document& first = openWithCursor("|abc").document();
    desktop.keyDown("Shift");
    desktop.press("Right");
    openWithCursor("|def");
    // Shift is still down, but the selection now starts at this window's cursor, while the first
    // document keeps its one marked character and stops marking.
    desktop.press("Right Right");
    desktop.keyUp("Shift");

    EXPECT_EQ(first.markRange(), (MarkRange{{0, 0}, {1, 0}}));
    EXPECT_FALSE(first.isMarking());
    EXPECT_EQ(document().markRange(), (MarkRange{{0, 0}, {2, 0}}));
}

TEST_F(Marking, AShiftSelectionEndsWhenADialogGetsTheRelease) {
    openWithCursor("|abc");
    desktop.keyDown("Shift");
    desktop.press("Right");
    // The dialog receives the release, so the editor gets no key-up event and has to end the
    // selection on its own. Otherwise the plain Right below would extend it.
    dialogs.expectDialog("Editor Options", [&](DialogUser&) { desktop.keyUp("Shift"); });
    run(OptionsEditor);
    desktop.press("Right");
    EXPECT_FALSE(document().hasMark());
}

TEST_F(Marking, UndoPassesThroughAShiftSelection) {
    openWithCursor("|abc");
    // The repeated undo has to get past the cut and the selection to the typed x, and not stop at
    // or re-enter the mark.
    perform({Typed{"x"}, Keys{"Shift+Right Del Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z"}});
    EXPECT_EQ(textWithCursor(), "|abc");

    perform({Keys{"Shift+Right Ctrl+Z Right"}});
    EXPECT_FALSE(document().hasMark()) << "a plain move must not go on selecting";
}

}  // namespace
}  // namespace kelm
