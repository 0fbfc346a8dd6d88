/*
 * Drives the whole editor with scripted dialogs and commands and checks what reaches the tool
 * list, the tool file, the output window and the status bar. A test sets up its tools through the
 * Tool Options dialog, or by restarting the editor on a file saved from descriptors or laid out
 * byte by byte. Scripts are queued before the command that opens their dialog, and runs are
 * awaited through finish() or by the trace they leave.
 */
#include <filesystem>

#include "foundation/message_buffer.h"
#include "resources/dialogs/tool_dialogs.h"
#include "support/info_bytes.h"
#include "tools/output/standard_output_window.h"
#include "tools/tools_fixture.h"

namespace kelm {
namespace {

using namespace testing;
using enum ToolControl;

/// A command line of the tool file, laid out by hand.
std::string commandLineRecord(std::string_view menuText, std::string_view arguments) {
    // Four two-byte words, three fields of 256 bytes and a menu text of 41 make 8 + 768 + 41 = 817
    // bytes. The program starts at 8, the arguments at 264, the directory at 520 and the menu text
    // at 776; the tests that cut the file rely on these offsets.
    return words({2, 0, 1, 0}) + field("", 256) + field(arguments, 256) + field("", 256) +
           field(menuText, 41);
}

struct ToolManagerTest : ToolsFixture {
    std::vector<std::string> output() { return frame().standardOutputWindow().lines(); }
    const std::vector<ToolDescriptor>& tools() { return frame().processor().parts().tools.tools(); }
    std::string toolFile() {
        return configuration().directory(InstallDirectory::Configuration) + "KelmTool.INF";
    }

    void editTools(DialogDriver::Script script) {
        dialogs.expectDialog("Tool Options", std::move(script));
        run(Command::OptionsTools);
    }

    // The list is saved while the editor still runs, because InfoFile is given the status bar of
    // the live frame. The count takes a single byte.
    void restartWithTools(const std::vector<ToolDescriptor>& list) {
        BinaryWriter body;
        body.writeByte(static_cast<int>(list.size()));
        for (const ToolDescriptor& tool : list) {
            tool.write(body);
        }
        InfoFile(InfoKind::ToolList, toolFile(), frame().statusBar()).save(body);
        restart();
    }

    // The editor is stopped before the bytes are written, so nothing it saves on its way out can
    // replace them before the restart reads them.
    void restartWithToolFile(const std::string& bytes) {
        stop();
        home.write("kConfig/KelmTool.INF", bytes);
        restart();
    }

    void runCommandLine(std::string_view command) {
        dialogs.expectDialog("DOS Command Line", [command](DialogUser& user) {
            user.type(Arguments, command);
            user.ok();
        });
        runToEnd(Command::ToolsCommand);
    }
};

TEST_F(ToolManagerTest, AToolIsAddedKeptAndGivenTheMarkedTextLiterally) {
    editTools([](DialogUser& user) {
        user.click(Dos);
        user.type(Program, "printf");
        user.type(MenuText, "&Show");
        // printf repeats its format for each argument, so the four placeholders must come out as
        // four bracketed pieces. The marked text holds a space and a command: if the shell split
        // it the pieces would differ, and if the shell ran it the file y would appear.
        user.type(Arguments, "'<%s>' $Word \"$Word\" '$W' $Line");
        user.click(Add);
    });
    // A header of 140 bytes, one byte for the count and one record: 958 bytes.
    EXPECT_EQ(fileStatus(toolFile())->size, 140 + 1 + 817);
    restart();
    EXPECT_EQ(tools().at(0).kind, ToolKind::DosProgram);

    openWithCursor("|$(touch y)");
    desktop.press("Shift+End");
    desktop.chooseFromMenu("Tools", "Show");
    EXPECT_EQ(finish(), "Command has completed.");
    EXPECT_THAT(output(), Contains("<$(touch y)><$(touch y)><$(touch y)><1>"));
    EXPECT_FALSE(fileExists("y"));
}

TEST_F(ToolManagerTest, FindingAProgramLeavesTheCurrentDirectory) {
    const std::string directory = currentDirectory();
    editTools([this](DialogUser& user) {
        dialogs.expectFileDialog({"/usr/bin/env"});
        user.click(Find);
        user.type(MenuText, "Environment");
        user.click(Add);
    });
    EXPECT_EQ(tools().at(0).program, "/usr/bin/env");
    EXPECT_EQ(currentDirectory(), directory);
}

TEST_F(ToolManagerTest, FindingAProgramListsOnlyTheProgramsAtFirst) {
    namespace fs = std::filesystem;
    fs::permissions(work.write("tool", ""), fs::perms(0755));
    fs::permissions(work.write("notes.txt", ""), fs::perms(0644));
    // Writing the inner file creates zdir. Its name sorts after tool, so its place at the head of
    // the listing shows that directories come first.
    work.write("zdir/inner", "");
    editTools([this](DialogUser& user) {
        dialogs.expectFileList();
        user.click(Find);
    });
    const SeenFileDialog& seen = dialogs.fileDialogs.at(0);
    EXPECT_THAT(seen.types, ElementsAre("Programs", "All Files (*.*)"));
    EXPECT_THAT(seen.listed, ElementsAre("zdir", "tool"));
}

TEST_F(ToolManagerTest, ARefusedChangeLeavesTheListAsItWas) {
    const std::vector<ToolDescriptor> list{{.program = "/bin/sh", .menuText = "One"}};
    restartWithTools(list);
    // A single name of 250 characters can be created, but with the path of the work directory
    // before it the whole passes 255. The directory exists, so only its length can be refused.
    const std::string deep = work.path(std::string(250, 'd'));
    makeDirectory(deep);
    editTools([&](DialogUser& user) {
        user.select(Tools, 0);
        user.type(Program, "no-such-program");
        for (const ToolControl button : {Add, Update}) {
            user.click(button);
            EXPECT_EQ(status(), message(Text::NotFoundInPath));
        }
        user.type(Program, "true");
        user.type(Directory, "no-such-directory");
        user.click(Update);
        EXPECT_EQ(status(), message(Text::NoSuchDirectory));
        user.type(Directory, deep);
        user.click(Update);
        EXPECT_EQ(status(), message(Text::TooLongForTool, "255"));
        user.type(Directory, work.path());
        dialogs.expectMessage(Answer::No);
        user.click(Add);
    });
    EXPECT_EQ(tools(), list);
}

TEST_F(ToolManagerTest, TheMenuHoldsFifteenTools) {
    restartWithTools(std::vector<ToolDescriptor>(20, {.program = "true", .menuText = "Same"}));
    const auto itemCount = [this] {
        desktop.openMenu("Tools");
        const auto count = std::ranges::count(desktop.menuItems(), "Same");
        desktop.press("Esc Esc");
        return count;
    };
    EXPECT_EQ(itemCount(), 15);

    editTools([this](DialogUser& user) {
        user.click(ToolControl::CommandLine);
        user.type(MenuText, "New");
        user.click(Add);
        EXPECT_EQ(status(), message(Text::ToolMenuFull));
        user.select(Tools, 3);
        user.press(Key::Delete);
    });
    // Loading kept only fifteen of the twenty tools. Had the list held all twenty, deleting one
    // would leave nineteen and the menu would still show fifteen.
    EXPECT_EQ(itemCount(), 14);
}

TEST_F(ToolManagerTest, AToolCutShortIsNeverRun) {
    const std::string whole = infoHeader("FILE_TOOLINFO") + '\2' +
                              commandLineRecord("&Hello", "touch hello") +
                              commandLineRecord("&Build", "touch ranxbuild");
    // The cut falls inside the second record's arguments and leaves "touch ran", a command that
    // would still work. A file named ran would thus show that the shortened tool was run.
    const std::string cut = whole.substr(0, whole.find("ranxbuild") + 3);
    restartWithToolFile(cut);
    EXPECT_EQ(status(), message(Text::InfoFileCorrupt, "KelmTool.INF"));
    ASSERT_THAT(tools(), ElementsAre(Field(&ToolDescriptor::menuText, "&Hello")));

    desktop.press("Ctrl+Shift+F2 Ctrl+Shift+F1");
    EXPECT_EQ(finish(), "Command has completed.");
    EXPECT_TRUE(fileExists("hello"));
    EXPECT_FALSE(fileExists("ran"));
    stop();
    EXPECT_EQ(home.read("kConfig/KelmTool.INF"), cut);
}

TEST_F(ToolManagerTest, EveryCutOfTheToolFileIsReportedAndKeepsTheWholeTools) {
    const std::string records =
        commandLineRecord("&One", "touch one") + commandLineRecord("&Two", "touch two");
    const std::string whole = infoHeader("FILE_TOOLINFO") + '\2' + records;
    const std::size_t second = infoHeaderSize + 1 + 817;
    const struct {
        std::string bytes;
        int toolCount;
    } cuts[] = {
        {whole.substr(0, 100), 0},                                   // in the header
        {whole.substr(0, infoHeaderSize), 0},                        // at the count
        {whole.substr(0, second), 1},                                // at a record boundary
        {whole.substr(0, second + 5), 1},                            // in a flag
        {whole.substr(0, second + 8 + 100), 1},                      // in the program
        {whole.substr(0, second + 264 + 5), 1},                      // in the arguments
        {whole.substr(0, second + 520 + 200), 1},                    // in the directory
        {whole.substr(0, whole.size() - 1), 1},                      // in the menu text
        {infoHeader("FILE_TOOLINFO") + '\3' + records, 2},           // a count above the records
        {infoHeader("FILE_TOOLINFO", "02.00") + '\2' + records, 0},  // another version
    };
    // A record counts only when all its 817 bytes are there: losing the last byte of the menu text
    // field drops the second tool. A count of 3 keeps the two records found, while another version
    // in the header keeps none, though both records are whole.
    for (const auto& [bytes, toolCount] : cuts) {
        restartWithToolFile(bytes);
        EXPECT_EQ(std::ssize(tools()), toolCount) << bytes.size();
        EXPECT_EQ(status(), message(Text::InfoFileCorrupt, "KelmTool.INF")) << bytes.size();
    }
}

TEST_F(ToolManagerTest, AToolFileOfAnotherVersionIsNotSavedOver) {
    const std::string newer =
        infoHeader("FILE_TOOLINFO", "02.00") + '\1' + commandLineRecord("&New", "touch new");
    restartWithToolFile(newer);
    editTools([](DialogUser& user) {
        user.click(ToolControl::CommandLine);
        user.type(MenuText, "&Mine");
        user.click(Add);
    });
    // The file must survive both the change made in the dialog and the end of the editor, so it is
    // compared only after stop().
    EXPECT_EQ(status(), message(Text::InfoFileCorrupt, "KelmTool.INF"));
    stop();
    EXPECT_EQ(home.read("kConfig/KelmTool.INF"), newer);
}

TEST_F(ToolManagerTest, OneCapturedRunAtATimeButOthersStartAtOnce) {
    makeDirectory("sub");
    // Tool 1 loops until sub/go exists, and tool 2 is the one that creates it. The test can end
    // well only if tool 2 starts while tool 1 still runs.
    restartWithTools({
        {.kind = ToolKind::CommandLine, .arguments = "until [ -e sub/go ]; do :; done; echo done"},
        {.kind = ToolKind::WindowsProgram,
         .capture = false,
         .askArguments = true,
         .program = "touch"},
        {.kind = ToolKind::WindowsProgram, .capture = false, .program = "/no/such/program"},
        {.capture = false, .program = "true", .directory = "/no/such/directory"},
        {.capture = false, .program = toolFile()},
    });
    run(Command::ToolsExecute1);
    run(Command::ToolsExecute1);
    EXPECT_EQ(status(), message(Text::SpawnActive));
    run(Command::ToolsExecute3);
    EXPECT_EQ(status(), message(Text::FileNotFound));
    run(Command::ToolsExecute4);
    EXPECT_EQ(status(), message(Text::DirectoryNotFound));
    // Tool 5 names the tool file itself, which exists but is not executable; that sets this
    // refusal apart from the missing program of tool 3.
    run(Command::ToolsExecute5);
    EXPECT_EQ(status(), message(Text::AccessDenied));

    dialogs.expectDialog("Program Arguments", [](DialogUser& user) {
        user.type(Arguments, "go");
        user.type(Directory, "sub");
        user.ok();
    });
    runToEnd(Command::ToolsExecute2);
    EXPECT_THAT(output(), Contains("done"));
    EXPECT_EQ(tools()[1].arguments, "");
}

TEST_F(ToolManagerTest, AFileThatAToolACompileOrAMakeWroteIsOfferedForReloading) {
    restartWith("Compiler", "Command0", "c|sed -i s/old/compiler/ %s");
    restartWithTools({
        {.kind = ToolKind::CommandLine, .arguments = "sed -i s/old/tool/ $FN"},
        {.kind = ToolKind::CommandLine, .capture = false, .arguments = "sed -i s/old/unseen/ $FN"},
    });
    dialogs.expectFileDialog({work.write("Makefile", "all:\n\tsed -i s/old/make/ a.c\n")});
    run(Command::ProjectOpen);

    const std::pair<Command, std::string_view> runs[] = {
        {Command::ToolsExecute1, "tool"},
        {Command::ToolsExecute2, "unseen"},
        {Command::CompilerCompile, "compiler"},
        {Command::ProjectMake, "make"},
    };
    for (const auto& [command, writer] : runs) {
        // Each round needs a fresh "old", since sed changes nothing once the word is gone. The
        // reference is used only before WindowCloseAll.
        const Document& document = open("a.c", "old\n").document();
        dialogs.expectMessage(Answer::Yes);
        // Cleared so that the wait below is ended by this round's question and not by one left
        // from the round before.
        dialogs.messages.clear();
        run(command);
        ASSERT_TRUE(desktop.waitUntil([&] { return !dialogs.messages.empty(); })) << writer;
        EXPECT_EQ(dialogs.messages.back().text,
                  message(Text::AskReloadChangedOnDisk, work.path("a.c")));
        EXPECT_EQ(document.lineAt(0).text(), writer);
        run(Command::WindowCloseAll);
    }
}

TEST_F(ToolManagerTest, ACommandLinesOutputLeadsToFilesAndCanBeCopied) {
    work.write("notes", "a\nb\nneedle\n");
    // Octal 032 is 26, the byte \x1A, which must pass into the copy without ending it. What
    // follows the carriage return is dropped, so the last line is copied as "cut", and the colours
    // that grep is told to write are gone from notes:3:needle.
    runCommandLine(
        "grep --color=always -Hn needle notes; printf 'z\\032z\\n'; printf 'cut\\rhere' >&2");
    run(Command::StandardOutputCopy);
    EXPECT_THAT(*hostClipboard().text(),
                EndsWith("\r\nnotes:3:needle\r\nz\x1Az\r\ncut\r\n\r\nCommand has completed.\r\n"));

    desktop.press("Return");
    EXPECT_EQ(status(), message(Text::LineHasNoPlace));
    desktop.press("Down Return");
    EXPECT_EQ(place(), "notes:3");

    dialogs.expectDialog("DOS Command Line", [this](DialogUser& user) {
        EXPECT_THAT(user.text(Arguments), StartsWith("grep"));
        EXPECT_EQ(user.text(Directory), work.path());
    });
    run(Command::ToolsCommand);
}

TEST_F(ToolManagerTest, ACaptureFileThatCannotBeReplacedIsNamed) {
    // Puts a directory with a file in it where the capture file belongs, so the name can neither
    // be opened for writing nor simply removed.
    home.write("KelmPip.dat/kept", "");
    runCommandLine("echo never");
    EXPECT_EQ(status(), message(Text::ErrorFileFailed, home.path("KelmPip.dat")));
    EXPECT_EQ(home.read("KelmPip.dat/kept"), "");
}

TEST_F(ToolManagerTest, TheShellOpensInATerminalInTheCurrentDirectory) {
    setEnvironmentVariable("SHELL", "/bin/sh");
    // This terminal is a script that drops its first argument and runs the others as a command
    // with "touch ran" on its input. The file appears only if those arguments start a shell, and
    // it lands in the directory where that shell runs.
    setEnvironmentVariable("TERMINAL",
                           "sh " + home.write("terminal", "shift; echo 'touch ran' | \"$@\""));
    run(Command::ToolsShell);
    EXPECT_TRUE(desktop.waitUntil([this] { return fileExists(work.path("ran")); }));
}

TEST_F(ToolManagerTest, TheFunctionListLeadsBackToItsLines) {
    work.write("a.h", "");
    open("main.c", "\nint one()\n\nint line 9 (a.h)\n");
    configuration().functions = "^int.*";
    run(Command::FunctionFindAll);
    desktop.press("Down Down Return");
    EXPECT_EQ(place(), "main.c:4");
}

}  // namespace
}  // namespace kelm
