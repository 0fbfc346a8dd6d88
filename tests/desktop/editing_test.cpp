/*
 * Plays a user at the running editor with real key presses and checks the files it writes. It
 * covers editing and saving, the clipboard shared with other programs, second starts, closing with
 * changes, files changed by a tool, and commands sent through the editor's socket. Keys go to
 * whichever window has the focus, so a test waits for a title, a message box or a file's content
 * before it presses keys that depend on it.
 */
#include "desktop/real_desktop.h"
#include "foundation/info_file.h"
#include "platform/system/file_system.h"
#include "support/recording_reporter.h"
#include "tools/spawn/tool_descriptor.h"

namespace kelm {
namespace {

TEST_F(RealDesktop, EditsAndSavesAFile) {
    work.write("Mixed Case.c", "int a;\nint b;\n");
    startEditor({"Mixed Case.c"}, "Mixed Case.c");

    type("long_");
    // From "long_int a;" the four selected characters "long" are cut, which leaves "_int a;", and
    // pasted at the end of the second line.
    press("Home");
    pressHolding("shift", "Right Right Right Right");
    press("shift+Delete Down End ctrl+v");
    type("!");
    // The star marks unsaved changes. The undo that follows takes back only the "!".
    ASSERT_TRUE(focusComesTo("Mixed Case.c*"));
    press("ctrl+z alt+w");

    EXPECT_TRUE(fileBecomes("Mixed Case.c", "_int a;\nint b;long\n"));
    // Saving leaves no other file behind and keeps the case of the name.
    EXPECT_EQ(work.names(), Words{"Mixed Case.c"});
}

TEST_F(RealDesktop, SharesTheClipboardWithOtherPrograms) {
    const auto clipboardHolds = [](const std::string& text) {
        return eventually([&] {
            return OutsideProgram({"xclip", "-out", "-selection", "clipboard"}).output() == text;
        });
    };
    // The first line is not valid UTF-8, and its lone byte E9 is read as é; the second line is
    // UTF-8. The literal is split before the 5, which would otherwise be taken as one more digit
    // of the escape.
    work.write("a.txt",
               "caf\xE9\nna\xC3\xAFve \xE2\x82\xAC"
               "5\n");
    startEditor({"a.txt"}, "a.txt");
    // Nothing is selected, so the whole line is copied, with its end.
    press("ctrl+c");
    EXPECT_TRUE(clipboardHolds("café\n"));
    press("Down ctrl+c");
    EXPECT_TRUE(clipboardHolds("naïve €5\n"));

    // xclip stays in the background to serve the clipboard. If it kept the output open, reading
    // that output would not come to an end.
    OutsideProgram(
        {"sh", "-c", "printf '\\303\\251\\n' | xclip -in -selection clipboard >/dev/null"})
        .output();
    ASSERT_TRUE(clipboardHolds("é\n"));
    press("ctrl+v alt+w");
    // The pasted line goes in above the cursor's line as UTF-8, while the first line keeps its
    // single byte.
    EXPECT_TRUE(fileBecomes("a.txt",
                            "caf\xE9\n\xC3\xA9\nna\xC3\xAFve \xE2\x82\xAC"
                            "5\n"));
}

TEST_F(RealDesktop, ASecondStartHandsItsFileOver) {
    const std::string before(39, '\n');
    work.write("first.c", "\n");
    work.write("second.c", before + "forty\n");
    startEditor({"first.c"}, "first.c");

    EXPECT_EQ(startAgain({"-l40", "second.c"}), 0);
    ASSERT_TRUE(focusComesTo("second.c"));
    type("line_");
    press("alt+w");
    EXPECT_TRUE(fileBecomes("second.c", before + "line_forty\n"));
}

TEST_F(RealDesktop, StartsAgainAfterAKill) {
    work.write("a.c", "\n");
    work.write("b.c", "\n");
    work.write("c.c", "\n");
    startEditor({"a.c"}, "a.c");
    editor->kill(SIGKILL);

    // The killed editor could not clean up after itself. This start must become an editor of its
    // own all the same, and the next one must find it.
    startEditor({"b.c"}, "b.c");
    EXPECT_EQ(startAgain({"c.c"}), 0);
    EXPECT_TRUE(focusComesTo("c.c"));
}

TEST_F(RealDesktop, AsksBeforeClosingWithChangesAndReopensItsFiles) {
    work.write("a.c", "one\ntwo\n");
    startEditor({"a.c"}, "a.c");
    press("Down");
    type("x");

    press("alt+x");
    ASSERT_TRUE(messageBoxComes());
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c*"));
    EXPECT_EQ(work.read("a.c"), "one\ntwo\n");

    press("alt+x");
    ASSERT_TRUE(messageBoxComes());
    press("alt+y");
    ASSERT_TRUE(eventually([&] { return editor->exitCode().has_value(); }));
    EXPECT_EQ(editor->exitCode(), 0);
    EXPECT_EQ(work.read("a.c"), "one\nxtwo\n");

    startEditor({}, "a.c");
    type("y");
    press("alt+w");
    EXPECT_TRUE(fileBecomes("a.c", "one\nyxtwo\n"));
}

TEST_F(RealDesktop, NoticesWhatAToolWroteAndAsksBeforeSavingOverIt) {
    work.write("a.c", "one\n");
    BinaryWriter tools;
    tools.writeByte(1);
    // The tool rewrites the file on disk while the typed X is still unsaved in the editor.
    ToolDescriptor{.kind = ToolKind::CommandLine,
                   .menuText = "&Format",
                   .arguments = "sed -i s/one/FORMATTED/ $FN"}
        .write(tools);
    RecordingReporter reporter;
    ASSERT_TRUE(makeDirectory(home.path("kConfig")));
    ASSERT_TRUE(
        InfoFile(InfoKind::ToolList, home.path("kConfig/KelmTool.INF"), reporter).save(tools));
    startEditor({"a.c"}, "a.c");
    type("X");

    press("ctrl+shift+F1");
    ASSERT_TRUE(messageBoxComes());
    EXPECT_EQ(work.read("a.c"), "FORMATTED\n");
    // In the message box alt+n answers no, which keeps the text with the X. In a window the same
    // keys go on to the next window.
    press("alt+n");
    ASSERT_TRUE(focusComesTo("Standard Output"));
    press("alt+n");
    ASSERT_TRUE(focusComesTo("a.c*"));

    press("alt+w");
    ASSERT_TRUE(messageBoxComes());
    press("alt+n");
    ASSERT_TRUE(focusComesTo("a.c*"));
    EXPECT_EQ(work.read("a.c"), "FORMATTED\n");

    press("alt+w");
    ASSERT_TRUE(messageBoxComes());
    press("alt+y");
    EXPECT_TRUE(fileBecomes("a.c", "Xone\n"));
    // Once the user has agreed to save over the tool's version, the next save asks nothing.
    type("Y");
    press("alt+w");
    EXPECT_TRUE(fileBecomes("a.c", "XYone\n"));
}

TEST_F(RealDesktop, AScriptHoldsADdeConversation) {
    work.write("a.c", "\n");
    const std::string path = work.write("by script.c", "\n");
    startEditor({"a.c"}, "a.c");

    work.write("script",
               "INITIATE Kelm other\nINITIATE Kelm system\nEXECUTE [close]\n"
               "EXECUTE [open(\"" +
                   path + "\")]\nTERMINATE\n");
    // The option -t 60 lets socat wait up to a minute for replies after the script has been sent.
    OutsideProgram script(
        {"sh", "-c", "socat -t 60 - UNIX-CONNECT:\"$KELM_HOME/Kelm.socket\" <script"});
    // Five lines get four replies: the conversation about "other" is not answered at all.
    EXPECT_EQ(script.output(), "ACK Kelm system\nACK\nACK\nTERMINATE\n");
    EXPECT_TRUE(focusComesTo("by script.c"));
}

}  // namespace
}  // namespace kelm
