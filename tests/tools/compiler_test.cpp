/*
 * Drives the compile command as a user would: a changed document is saved, the command for its
 * extension runs, and the output window lists what it wrote and leads back to the sources. Most
 * tests open a source in the work directory, call compile and compare the closing status, then
 * step through the messages by key and compare place and status. Answers to dialogs are queued
 * before the command that raises them, because the dialog runs inside that command. Some tests use
 * real compilers, others put a shell command in their place.
 */
#include <sys/stat.h>

#include <filesystem>

#include "foundation/file_names.h"
#include "foundation/message_buffer.h"
#include "resources/dialogs/tool_dialogs.h"
#include "tools/fixture_text.h"
#include "tools/output/compiler_output_window.h"
#include "tools/tools_fixture.h"

namespace kelm {
namespace {

using namespace testing;

constexpr std::string_view clean = "Compilation completed successfully.";
constexpr std::string_view withWarnings = "Compilation completed with warnings.";
constexpr std::string_view withErrors = "Compilation completed with errors.";

struct CompilerTest : ToolsFixture {
    std::string compile() { return runToEnd(Command::CompilerCompile); }
    std::vector<std::string> output() { return frame().compilerOutputWindow().lines(); }
    // An entry is an extension, a bar and a shell command with %s for the file. An empty extension
    // serves files of any kind.
    void useCommand(std::string_view entry) { restartWith("Compiler", "Command0", entry); }

    std::string placeAfter(std::string_view keys) {
        desktop.press(keys);
        return place();
    }
};

TEST_F(CompilerTest, StepsThroughTheMessagesAndCompilesTheFix) {
    // The word "error" in the directory, the function name and the comment must not be taken for a
    // message.
    open("error 9/main.c",
         "void error(void) {\n"
         "    int unused;\n"
         "\n"
         "    missing++; /* error: here */\n"
         "}\n");
    EXPECT_EQ(compile(), withErrors);
    EXPECT_EQ(output().back(), withErrors);

    EXPECT_EQ(placeAfter("Ctrl+N"), "main.c:4");
    EXPECT_THAT(status(), HasSubstr("error: ‘missing’ undeclared"));
    EXPECT_EQ(placeAfter("Ctrl+N"), "main.c:2");
    EXPECT_EQ(placeAfter("Ctrl+N"), "main.c:2");
    EXPECT_EQ(status(), "No more errors.");
    EXPECT_EQ(placeAfter("Ctrl+L Ctrl+L"), "main.c:4");

    // The slashes comment out the faulty line. Compiling saves the document first, so the compiler
    // sees the change without a separate save.
    desktop.type("//");
    EXPECT_EQ(compile(), withWarnings);
    desktop.press("Ctrl+N");
    desktop.type("//");
    EXPECT_EQ(compile(), clean);
}

TEST_F(CompilerTest, CompilesOnlyOnceItMaySaveOverWhatAnotherProgramWrote) {
    open("main.c", "int a;\n");
    desktop.type("//");
    // Puts different contents under the document's name while it has unsaved changes, as another
    // program would.
    std::filesystem::rename(work.write("formatted.c", "int b;\n"), work.path("main.c"));

    dialogs.expectMessage(Answer::No);
    EXPECT_THAT(compile(), Not(HasSubstr("Compilation")));
    EXPECT_EQ(work.read("main.c"), "int b;\n");
    EXPECT_FALSE(fileExists("MAIN.ERR"));

    dialogs.expectMessage(Answer::Yes);
    EXPECT_EQ(compile(), clean);
    EXPECT_EQ(work.read("main.c"), "//int a;\n");
}

TEST_F(CompilerTest, CompilesNothingThatItCouldNotSave) {
    open("main.c", "int a;\n");
    desktop.type("//");
    // mkfifo fails on a path that exists, so the file goes first. Yes permits the overwrite, but
    // saving still refuses a pipe; the document must then stay modified and nothing may be
    // compiled.
    std::filesystem::remove(work.path("main.c"));
    mkfifo(work.path("main.c").c_str(), 0600);

    dialogs.expectMessage(Answer::Yes);
    EXPECT_EQ(compile(),
              message(Text::NotARegularFile, work.path("main.c"), textOf(Text::KindPipe)));
    EXPECT_FALSE(fileExists("MAIN.ERR"));
    EXPECT_TRUE(document().isModified());
}

// Outputs that clang and gcc gave for sources in "/home/dev/error project/" (see the parser's
// tests), loaded as if with that exit status, some in colour as for a terminal. Ctrl+N stops at
// each message and nowhere else.
TEST_F(CompilerTest, TheClosingLineAgreesWithTheMessagesAndTheExitStatus) {
    // A failed exit status outranks the messages: the same clang_pointer.txt closes with warnings
    // after a successful run and with errors after a failed one.
    const struct {
        std::string_view fixture;
        std::string_view source;
        bool failed;
        std::string_view closing;
        int stops;
    } cases[] = {
        {"clang_pointer.txt", "pointer.c", false, withWarnings, 1},
        {"gcc_pointer.txt", "pointer.c", false, withWarnings, 1},
        {"clang_warnings.txt", "warnings.c", false, withWarnings, 3},
        {"clang_pointer.txt", "pointer.c", true, withErrors, 1},
        {"clang_directives.txt", "directives.c", true, withErrors, 2},
        {"clang_with_blanks.txt", "with blanks/error log.c", true, withErrors, 1},
        {"clang++_templates.txt", "templates.cpp", true, withErrors, 1},
        {"g++_templates.txt", "templates.cpp", true, withErrors, 1},
        {"gcc_warnings_colour.txt", "warnings.c", false, withWarnings, 2},
        {"gcc_warnings_colour_c_locale.txt", "warnings.c", false, withWarnings, 2},
        {"clang_warnings_colour.txt", "warnings.c", false, withWarnings, 3},
        {"clang_deprecated.txt", "deprecated.c", false, withWarnings, 1},
        {"clang_misspelt_colour.txt", "misspelt.c", true, withErrors, 1},
        {"gcc_ctrl_z_c_locale.txt", "ctrl_z.c", false, withWarnings, 2},
        {"", "pointer.c", false, clean, 0},
    };
    CompilerOutputWindow& window = frame().compilerOutputWindow();
    for (const auto& [fixture, source, failed, closing, stops] : cases) {
        const std::string errors =
            work.write("MAIN.ERR", fixture.empty() ? "" : fixtureText(fixture));
        // An empty fixture would look like a run without messages, so that cause is caught here.
        ASSERT_TRUE(fixture.empty() || !work.read("MAIN.ERR").empty()) << fixture;
        window.startAfresh();
        window.load({"/home/dev/error project/" + std::string(source), errors, failed});
        EXPECT_EQ(output().back(), closing) << fixture << (failed ? " failed" : "");
        EXPECT_THAT(output(), Each(Not(HasSubstr("\x1B")))) << fixture;

        int found = 0;
        // nextError runs before the first check, so each pass stands on a message. With three
        // stops, found ends at 3; a surplus message takes it to 4, where the limit ends the loop
        // and the comparison fails.
        for (window.nextError(); status() != "No more errors." && found <= stops; ++found) {
            EXPECT_THAT(status(), StartsWith("/home/dev/error project/")) << fixture;
            window.nextError();
        }
        EXPECT_EQ(found, stops) << fixture;
    }
}

// Each of clang, gcc and their C++ drivers that is installed, on sources whose words name errors
// and warnings. The long directory makes each message wrap to a second row.
TEST_F(CompilerTest, RealCompilersAreReadOnlyByTheirMessages) {
    const struct {
        std::string_view compiler;
        std::string_view extension;
        std::string_view key;
    } compilers[] = {
        {"clang", "c", "Command0"},
        {"gcc", "c", "Command0"},
        {"clang++", "cpp", "Command1"},
        {"g++", "cpp", "Command1"},
    };
    int compiled = 0;
    for (const auto& [compiler, extension, key] : compilers) {
        if (!findProgram(compiler)) continue;
        ++compiled;
        restartWith("Compiler", key,
                    std::string(extension) + '|' + std::string(compiler) + " -Wall -c %s");
        const std::string directory = "error " + std::string(200, 'd') + '/';
        const std::string dotted = '.' + std::string(extension);

        open(directory + "unused" + dotted, "int main() {\n    int error_code = 0;\n}\n");
        EXPECT_EQ(compile(), withWarnings) << compiler;
        EXPECT_EQ(placeAfter("Ctrl+N"), "unused" + dotted + ":2") << compiler;
        // Clang also prints a count of its warnings at the end, which must not become another
        // stop.
        desktop.press("Ctrl+N");
        EXPECT_EQ(status(), "No more errors.") << compiler;

        open(directory + "directives" + dotted, "#warning a warning here\n#error an error\n");
        EXPECT_EQ(compile(), withErrors) << compiler;
        EXPECT_EQ(placeAfter("Ctrl+N"), "directives" + dotted + ":1") << compiler;
        EXPECT_THAT(status(), HasSubstr(": warning: ")) << compiler;
        EXPECT_EQ(placeAfter("Ctrl+N"), "directives" + dotted + ":2") << compiler;
        EXPECT_THAT(status(), HasSubstr(": error: ")) << compiler;
        desktop.press("Ctrl+N");
        EXPECT_EQ(status(), "No more errors.") << compiler;
    }
    // Without this the test would pass with nothing compiled.
    if (compiled == 0) GTEST_SKIP() << "Neither clang nor gcc is installed";
}

TEST_F(CompilerTest, MessagesComeOutFromUnderAMaximisedDocument) {
    const DocumentWindow& source = open("main.c", "int a;\n");
    const Rect maximised = source.screenRect();
    EXPECT_EQ(compile(), clean);
    EXPECT_EQ(source.screenRect(), maximised);

    // An error makes the document shrink until it ends above the output window, while the document
    // keeps the focus.
    desktop.type("!");
    EXPECT_EQ(compile(), withErrors);
    EXPECT_LE(source.screenRect().bottom, frame().compilerOutputWindow().screenRect().top);
    EXPECT_EQ(activeKind(), WindowKind::Document);
}

TEST_F(CompilerTest, AnErrorInAHeaderOpensThatHeaderOnce) {
    // The header's name begins with the source's whole name, so a match on the beginning alone
    // would lead to the wrong file.
    work.write("main.c.h", "int a = x;\n\nint b = y;\n");
    open("main.c", "#include \"main.c.h\"\nint c = z;\n");
    // Even with this on, going to an error has to reuse the window that already shows the file:
    // the three children at the end are source, header and output window.
    configuration().multipleCopies = true;
    EXPECT_EQ(compile(), withErrors);

    EXPECT_EQ(placeAfter("Ctrl+N"), "main.c.h:1");
    EXPECT_THAT(status(), HasSubstr("‘x’"));
    EXPECT_EQ(placeAfter("Ctrl+N"), "main.c.h:3");
    EXPECT_EQ(placeAfter("Ctrl+L"), "main.c.h:1");
    EXPECT_EQ(placeAfter("Ctrl+N Ctrl+N"), "main.c:2");
    EXPECT_THAT(frame().children(), SizeIs(3));
}

TEST_F(CompilerTest, TheListLeadsToTheDocumentUntilThatCloses) {
    useCommand("c|echo plain; echo %s:2:1: error: x");
    DocumentWindow& source = open("main.c", "a\nb\n");
    compile();
    desktop.press("Ctrl+P Down Return");
    EXPECT_EQ(status(), "This line does not contain an error.");
    // Moving along the list leaves the focus in it; Return is what goes to the source.
    desktop.press("Down");
    EXPECT_EQ(activeKind(), WindowKind::CompilerOutput);
    EXPECT_EQ(source.currentLine(), 1);
    desktop.press("Return");
    EXPECT_EQ(place(), "main.c:2");

    // Closing the output window does not discard its messages: Ctrl+P brings back the closing
    // status, and Ctrl+N still finds the error after a second close.
    desktop.requestClose(frame().compilerOutputWindow());
    desktop.press("Ctrl+P");
    EXPECT_EQ(status(), withErrors);
    desktop.requestClose(frame().compilerOutputWindow());
    EXPECT_EQ(placeAfter("Up Ctrl+N"), "main.c:2");

    // Closing the source leaves the list readable, and no scratch files remain beside main.c.
    frame().closeChild(source);
    EXPECT_THAT(output(), SizeIs(5));
    EXPECT_THAT(work.names(), ElementsAre("main.c"));
}

TEST_F(CompilerTest, AnyFileNameIsOnlyAName) {
    // The first two names carry a touch command that would leave a file x if the shell ran it; the
    // third looks like a compiler option.
    for (const std::string base : {"a b;touch x'", "$(touch x)\n$File %s > y", "-o"}) {
        open(base + ".c", "int a;\n");
        EXPECT_EQ(compile(), clean) << base;
        EXPECT_TRUE(fileExists(base + ".o") || base == "-o") << base;
    }
    EXPECT_FALSE(fileExists("x"));
}

TEST_F(CompilerTest, NoLimitHidesAMessage) {
    const std::string directory(250, 'd');
    open(directory + "/main.c", "\nint a = b;\n");
    EXPECT_EQ(compile(), withErrors);
    EXPECT_EQ(placeAfter("Ctrl+N"), "main.c:2");

    // The only warning comes after 300 other rows, past what the window keeps. The closing status
    // still reports it, so the search for messages must not stop at the rows shown.
    useCommand("c|seq 300; echo Warning: %s");
    open("main.c", "\n");
    EXPECT_EQ(compile(), withWarnings);
    EXPECT_THAT(output(), AllOf(SizeIs(251), Contains("245")));
    EXPECT_EQ(output().back(), message(Text::OutputLimitReached));
}

TEST_F(CompilerTest, AMissingCompilerOrCommandIsNoSuccess) {
    // What the shell prints here is no compiler message, so the failed exit status has to make
    // this an error.
    useCommand("c|no-such-compiler %s");
    open("main.c", "\n");
    EXPECT_EQ(compile(), withErrors);
    EXPECT_THAT(output(), Contains(HasSubstr("not found")));

    open("main.txt", "\n");
    EXPECT_EQ(compile(), message(Text::NoCommandForExtension));
}

TEST_F(CompilerTest, ScratchFilesHarmNoFileOfTheUsers) {
    useCommand("|cat %s");
    const std::string victim = work.write("victim", "mine");
    // Both scratch names are links to a file of the user's. Writing through either would overwrite
    // that file, so the links have to be replaced, not followed.
    std::filesystem::create_symlink(victim, work.path("KelmCC.BAT"));
    std::filesystem::create_symlink(victim, work.path("MAIN.ERR"));
    open("main.c", "text\n");
    compile();
    EXPECT_EQ(work.read("victim"), "mine");
    EXPECT_EQ(work.read("KelmCC.BAT"), "@echo off \ncat " + work.path("main.c") + " > MAIN.ERR\n");

    // Here the source itself bears a scratch file's name. Compiling has to read the user's text,
    // and closing the document, after which scratch files are gone, must not change or remove it.
    for (const char* name : {"MAIN.ERR", "KelmCC.BAT"}) {
        DocumentWindow& source = open(name, "mine\n");
        EXPECT_EQ(compile(), clean);
        EXPECT_THAT(output(), Contains("mine"));
        frame().closeChild(source);
        EXPECT_EQ(work.read(name), "mine\n");
    }
}

TEST_F(CompilerTest, AnotherRunFileWritesTheErrorFileItself) {
    // The run file receives the error file's name as $2 and the source's base name as $3, here "a
    // b", and does the redirection itself.
    work.write("My Build.bat", "echo \"Warning $3\" > \"$2\"\n");
    dialogs.expectDialog("Compiler Options", [](DialogUser& user) {
        user.click(BuildControl::OtherFile);
        user.type(BuildControl::RunFile, "My Build.bat");
        user.ok();
    });
    run(Command::CompilerSetup);
    open("a b.c", "\n");
    EXPECT_EQ(compile(), withWarnings);
    EXPECT_THAT(output(), Contains("Warning a b"));

    // An empty run file writes no error file, and the one left from the run before must not be
    // read in its place.
    work.write("My Build.bat", "");
    EXPECT_EQ(compile(), message(Text::ErrorFileFailed, "A B.ERR"));
}

TEST_F(CompilerTest, ResultsWaitForAModalDialog) {
    // The command waits for a file named go and then creates done; the source's name is only a
    // shell comment.
    useCommand("c|until [ -e go ]; do :; done; touch done # %s");
    open("main.c", "\n");
    run(Command::CompilerCompile);
    dialogs.expectDialog("Compiler Options", [this](DialogUser&) {
        work.write("go", "");
        int ticks = 0;
        // Adds 1 for each tick at which done exists, so the loop goes on pumping messages for five
        // ticks of 20 ms once the command has done its work. Results that did not wait for the
        // dialog would have time to arrive.
        const Timer timer(Milliseconds(20), [&] { ticks += fileExists("done"); });
        while (ticks < 5) {
            pumpWaitingMessages();
        }
        EXPECT_THAT(output(), SizeIs(5));
    });
    EXPECT_EQ(runToEnd(Command::CompilerSetup), clean);
}

TEST_F(CompilerTest, OptionsChangeOnlyThroughOk) {
    using enum BuildControl;
    // Makes the same edits in both dialogs below. On its second run the opening assertion
    // therefore shows that the first dialog, left without an accepted OK, changed nothing.
    const auto edit = [this](DialogUser& user) {
        ASSERT_THAT(user.items(Commands),
                    ElementsAre("gcc -Wall -c SAMPLE.C", "g++ -Wall -c SAMPLE.CPP"));
        user.type(BuildControl::Command, "true SAMPLE.c");
        user.click(Add);
        EXPECT_EQ(status(), message(Text::ExtensionAlreadyDefined, "C"));

        user.select(Commands, 0);
        user.click(Delete);
        // Deleting the first entry has moved the second up to index 0.
        user.select(Commands, 0);
        user.type(BuildControl::Command, "no-such-compiler sample.x");
        dialogs.expectMessage(Answer::Yes);
        user.click(Update);
        user.click(Debug);
        // This OK is refused. The changes are stored only by the further OK that the second dialog
        // sends after these edits.
        user.ok();
        EXPECT_EQ(status(), message(Text::DisplayModeRefused));
    };
    dialogs.expectDialog("Compiler Options", edit);
    run(Command::CompilerSetup);
    dialogs.expectDialog("Compiler Options", [&](DialogUser& user) {
        edit(user);
        user.ok();
    });
    run(Command::CompilerSetup);

    // Looking again after a restart shows that the options were saved, not merely held in memory.
    restart();
    dialogs.expectDialog("Compiler Options", [](DialogUser& user) {
        EXPECT_THAT(user.items(Commands), ElementsAre("no-such-compiler SAMPLE.X"));
        EXPECT_TRUE(user.isChecked(Debug) && user.isChecked(Maximised));
    });
    run(Command::CompilerSetup);
}

}  // namespace
}  // namespace kelm
