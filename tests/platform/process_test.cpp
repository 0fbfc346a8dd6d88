/*
 * Runs real shell commands through Process and judges them by exit status, by the captured text in
 * "out" and by what they leave on disk. A test puts its files into the scratch directory, run()
 * builds a request, starts it and polls until a status is there, and the test then reads the
 * results. Commands in a terminal go through a small script that useTerminal() installs by way of
 * environment variables. These belong to the whole test process, as do the umask and the private
 * directory that some tests set.
 */
#include "platform/system/process.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "platform/system/shell_quoting.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ProcessTest : testing::Test {
    // TMPDIR points into this fixture's directory or at a deliberately bad place, and later tests
    // in the same process would inherit it.
    ~ProcessTest() override { unsetenv("TMPDIR"); }

    // The quoted program does not exist, so a command can only run if the part up to /C is
    // recognised and the rest is given to a shell.
    ProcessRequest request(std::string_view command, ShowMode mode = ShowMode::Hidden) const {
        return {"'/no where/KelmDOS.PIF' /C " + std::string(command), directory.path(), mode,
                directory.path("out")};
    }

    int run(std::string_view command, ShowMode mode = ShowMode::Hidden) const {
        return run(request(command, mode));
    }

    // Gives -1 if nothing could be started, which no case expects as a status. The wait has no
    // limit, so a command that never ends hangs the test.
    static int run(const ProcessRequest& wanted) {
        const auto process = Process::start(wanted).process;
        if (!process) return -1;
        while (!process->exitStatus()) {
            std::this_thread::yield();
        }
        return *process->exitStatus();
    }

    /// The script gets the command that the terminal is to run as its arguments.
    void useTerminal(std::string_view script) const {
        // The shift drops the one argument that stands before the command, so that "$@" in the
        // script is the command itself.
        const std::string path = temporary.write("terminal", "shift; " + std::string(script));
        setEnvironmentVariable("TERMINAL", "sh " + quoteForShell(path));
        setEnvironmentVariable("TMPDIR", temporary.path());
    }

    ScratchDirectory directory;
    ScratchDirectory temporary;
};

// The iteration opens a descriptor of its own and counts it, so only the difference between two
// calls means something.
int openDescriptorCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/dev/fd"), {}));
}

TEST_F(ProcessTest, CapturesBothStreamsOfTheWholeCommandAndKeepsItsStatus) {
    // The row with cat ends only if standard input is already at its end. 127 is the shell's own
    // status for an unknown command, and "yntax error" matches whether or not the shell writes a
    // capital S.
    const struct {
        std::string_view command;
        std::string_view output;
        int status;
    } cases[] = {
        {"echo a && echo b >&2; exit 3", "a\nb\n", 3},
        {"echo a # comment", "a\n", 0},
        {"cat; echo a > own; cat own", "a\n", 0},
        {"no-such-program", "not found", 127},
        {"echo 'open", "yntax error", 2},
    };
    for (const auto& [command, output, status] : cases) {
        EXPECT_EQ(run(command), status) << command;
        EXPECT_THAT(directory.read("out"), HasSubstr(output)) << command;
    }
}

TEST_F(ProcessTest, ABatchFileRunsLineByLineAndPauseKeepsTheStatus) {
    // The first line is echoed before it runs because ECHO is still on. The unpaired quote in
    // "don't" must not swallow the next line, and the target of the redirection stands behind a #
    // and is still used. Status 4 has to survive the pause after it.
    directory.write("a b.bat",
                    "echo shown\r\n@ECHO OFF \necho don't\n"
                    "echo \"$1\"; echo 'a > b' >&2; (exit 4) # note > 'A > B.ERR'\npause\n");
    EXPECT_EQ(run("'a b.bat' 'first one'"), 4);
    EXPECT_THAT(directory.read("out"), testing::StartsWith("echo shown\nshown\n"));
    EXPECT_EQ(directory.read("A > B.ERR"), "first one\na > b\n");
}

TEST_F(ProcessTest, NeverWritesThroughAPlantedLink) {
    // Opening "out" or A.ERR for writing would reach the victim, once through a symbolic and once
    // through a hard link. Both names must therefore get new files.
    const std::string victim = directory.write("victim", "mine");
    std::filesystem::create_symlink(victim, directory.path("out"));
    std::filesystem::create_hard_link(victim, directory.path("A.ERR"));
    directory.write("A.BAT", "echo a > A.ERR\n");
    EXPECT_EQ(run("A.BAT"), 0);
    EXPECT_EQ(directory.read("victim"), "mine");
    EXPECT_EQ(directory.read("A.ERR"), "a\n");
}

TEST_F(ProcessTest, CapturesIntoThePrivateDirectoryForTheUserAloneAndTheCommandKeepsTheUmask) {
    namespace fs = std::filesystem;
    // With this umask an ordinary new file gets 0644, so 0600 below can only come from the private
    // directory, and 0644 on "own" shows that the command did not inherit a stricter mask.
    umask(022);
    setPrivateDirectory(directory.path());
    directory.write("A.BAT", "echo a > A.ERR\ntouch own\n");
    EXPECT_EQ(run("A.BAT"), 0);
    EXPECT_EQ(fs::status(directory.path("out")).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(directory.path("A.ERR")).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(directory.path("own")).permissions(), fs::perms(0644));

    // "out" still exists with 0600 from the first run. Reading 0644 afterwards shows that it was
    // made anew and not just emptied.
    setPrivateDirectory(temporary.path());
    EXPECT_EQ(run("true"), 0);
    EXPECT_EQ(fs::status(directory.path("out")).permissions(), fs::perms(0644));
}

TEST_F(ProcessTest, ABatchFileThatWasSwappedAfterItsWritingIsNotRun) {
    directory.write("A.BAT", "exit 1\n");
    ProcessRequest swapped = request("A.BAT");
    // The file on disk would give 1 and the text in the request gives 2, so the status tells which
    // of them ran.
    swapped.batchText = "exit 2\n";
    EXPECT_EQ(run(swapped), 2);
}

TEST_F(ProcessTest, LeavesNoChildAndNoDescriptorOnEitherSide) {
    const int before = openDescriptorCount();
    EXPECT_EQ(run("ls /dev/fd/"), 0);
    // The first three are the standard streams and 3 is the directory that ls itself has open. A
    // further number would be a descriptor leaked into the command.
    EXPECT_EQ(directory.read("out"), "0\n1\n2\n3\n");
    EXPECT_TRUE(Process::launch(request("true")));
    EXPECT_EQ(openDescriptorCount(), before);
    // The result is -1 only if no child is left, not even an ended one that nobody waited for. A
    // child still running would give 0.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(ProcessTest, AwaitsTheCommandAndNotItsTerminal) {
    // The & lets the terminal return at once while the command goes on, so 5 can only be the
    // command's own status.
    useTerminal(R"(IN_TERMINAL=yes "$@" &)");
    EXPECT_EQ(run("echo $IN_TERMINAL; exit 5", ShowMode::Normal), 5);
    EXPECT_EQ(directory.read("out"), "yes\n");
    // In this mode the terminal is passed by, so the variable is unset and echo prints an empty
    // line.
    EXPECT_EQ(run("echo $IN_TERMINAL", ShowMode::MinimizedInactive), 0);
    EXPECT_EQ(directory.read("out"), "\n");

    // This terminal fails without running its command. The wait must still end, and nothing made
    // for it may stay in the temporary directory.
    useTerminal("exit 1");
    EXPECT_NE(run("true", ShowMode::Maximized), 0);
    EXPECT_THAT(temporary.names(), ElementsAre("terminal"));
}

// The pipe by which a command in a terminal tells its end lies in a directory of its own, made in
// the first place for files of the moment that allows it.
TEST_F(ProcessTest, ACommandInATerminalRunsWhereverTmpdirLeads) {
    useTerminal(R"(IN_TERMINAL=yes "$@")");
    // In turn a regular file, a missing directory, a place where no directory can be made, and a
    // relative path.
    for (const std::string& place : {temporary.write("a file", ""), temporary.path("missing"),
                                     std::string("/proc"), std::string("relative")}) {
        setEnvironmentVariable("TMPDIR", place);
        EXPECT_EQ(run("echo $IN_TERMINAL; exit 5", ShowMode::Normal), 5) << place;
        EXPECT_EQ(directory.read("out"), "yes\n") << place;
    }
}

TEST_F(ProcessTest, WithoutATerminalCommandsRunButTheUsersShellDoesNot) {
    for (const char* name : {"TERMINAL", "DISPLAY", "WAYLAND_DISPLAY"}) {
        setEnvironmentVariable(name, "");
    }
    EXPECT_EQ(run("exit 6", ShowMode::Normal), 6);
    // The request names the interpreter without a command, which would mean an interactive shell,
    // and that is refused when there is no terminal to show it.
    EXPECT_FALSE(Process::launch({"KelmDOS.PIF", directory.path(), ShowMode::Normal}));
}

}  // namespace
}  // namespace kelm
