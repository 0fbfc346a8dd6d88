#include "platform/system/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <tuple>

#include "platform/system/environment.h"
#include "platform/system/paths.h"
#include "platform/system/process_script.h"
#include "platform/system/shell_quoting.h"
#include "platform/system/temporary_directories.h"

// A terminal may hand its command to a server and return, or stay open after it. So no process is
// waited for: the shell around the command writes the exit status to a pipe, its descriptor 9.

namespace kelm {
namespace {

constexpr const char* shellPath = "/bin/sh";
constexpr int statusDescriptor = 9;

/// Of a command that ended without a word, as when its terminal was closed.
constexpr int lostStatus = 255;

std::string pipePathIn(std::string_view directory) {
    return joinPath(directory, "status");
}

std::optional<std::string> findTerminal() {
    const auto exists = [](std::string_view command) {
        const std::string program = firstShellWord(command).value;
        return !program.empty() && searchDirectories(program, environmentVariable("PATH"));
    };
    if (const std::string chosen = environmentVariable("TERMINAL"); exists(chosen)) return chosen;
    if (environmentVariable("DISPLAY").empty() && environmentVariable("WAYLAND_DISPLAY").empty()) {
        return std::nullopt;
    }
    for (const char* name : {"x-terminal-emulator", "xterm"}) {
        if (exists(name)) return name;
    }
    return std::nullopt;
}

std::string inTerminal(const std::string& terminal, const std::string& script) {
    return terminal + " -e " + shellPath + " -c " +
           quoteForShell(ProcessScript::prelude() + script);
}

std::string reportingStatus(const std::string& script) {
    return "(" + script + "\n) 9>&-; echo $? >&9";
}

/// The shell in the terminal opens the pipe by its name, and removes that. Until then, for ten
/// seconds at most, the shell outside holds the pipe open.
std::string reportingFromTerminal(const std::string& terminal, const std::string& script,
                                  std::string_view pipePath) {
    const std::string pipe = quoteForShell(pipePath);
    const std::string inner = "exec 9>" + pipe + "; rm -f " + pipe + "\n" + reportingStatus(script);
    return inTerminal(terminal, inner) + " 9>&- || exit\n" +
           "for second in 0 1 2 3 4 5 6 7 8 9; do [ -p " + pipe + " ] && sleep 1; done";
}

/// Runs between fork and exec, where only async-signal-safe calls are allowed.
[[noreturn]] void becomeShell(const char* script, int statusPipe) {
    if (statusPipe >= 0) {
        dup2(statusPipe, statusDescriptor);
        fcntl(statusDescriptor, F_SETFD, 0);
    }
    const int nothing = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        dup2(nothing, stream);
    }
    for (int descriptor = STDERR_FILENO + 1; descriptor < statusDescriptor; ++descriptor) {
        close(descriptor);
    }
    closefrom(statusPipe >= 0 ? statusDescriptor + 1 : statusDescriptor);

    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int number = 1; number < NSIG; ++number) {
        signal(number, SIG_DFL);
    }

    execl(shellPath, "sh", "-c", script, nullptr);
    _exit(EXIT_FAILURE);
}

/// Forks twice, so that the shell has a session of its own and leaves no zombie.
bool startShell(const std::string& body, int statusPipe = -1) {
    const std::string script = ProcessScript::prelude() + body;
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const pid_t shell = fork();
        if (shell == 0) becomeShell(script.c_str(), statusPipe);
        _exit(shell < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
        continue;
    }
    return child > 0 && status == 0;
}

/// Gives the descriptors for reading and for writing, or negative ones.
std::pair<int, int> openPipe() {
    int ends[] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return {-1, -1};
    return {ends[0], ends[1]};
}

struct NamedPipe {
    std::string directory;
    int reader = -1;
    int writer = -1;
};

/// A pipe by name, in a new directory of the user's own in the first of the places that takes it.
std::optional<NamedPipe> openNamedPipe(const std::vector<std::string>& places) {
    for (const std::string& place : places) {
        std::string directory = joinPath(place, "kelm-XXXXXX");
        if (!mkdtemp(directory.data())) continue;
        const std::string path = pipePathIn(directory);
        if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) == 0) {
            const int reader = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            return NamedPipe{directory, reader,
                             open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK)};
        }
        rmdir(directory.c_str());
    }
    return std::nullopt;
}

}  // namespace

ProcessStart Process::start(const ProcessRequest& request) {
    const ProcessScript script(request);
    const auto terminal = script.wantsTerminal ? findTerminal() : std::nullopt;

    std::unique_ptr<Process> process(new Process);
    int writer = -1;
    if (terminal) {
        const std::vector<std::string> places = temporaryDirectories();
        const auto pipe = openNamedPipe(places);
        if (!pipe) return {nullptr, places};
        process->pipeDirectory_ = pipe->directory;
        process->statusPipe_ = pipe->reader;
        writer = pipe->writer;
    } else {
        std::tie(process->statusPipe_, writer) = openPipe();
    }
    if (writer < 0) return {};

    const std::string pipePath = pipePathIn(process->pipeDirectory_);
    const bool started =
        startShell(terminal ? reportingFromTerminal(*terminal, script.text, pipePath)
                            : reportingStatus(script.text),
                   writer);
    close(writer);
    return {started ? std::move(process) : nullptr};
}

bool Process::launch(const ProcessRequest& request) {
    const ProcessScript script(request);
    if (const auto terminal = script.wantsTerminal ? findTerminal() : std::nullopt) {
        return startShell(inTerminal(*terminal, script.text));
    }
    return !script.isUsersShell && startShell(script.text);
}

Process::~Process() {
    if (statusPipe_ >= 0) close(statusPipe_);
    if (pipeDirectory_.empty()) return;
    unlink(pipePathIn(pipeDirectory_).c_str());
    rmdir(pipeDirectory_.c_str());
}

std::optional<int> Process::exitStatus() {
    if (!exitStatus_) {
        char line[8] = {};
        const ssize_t count = read(statusPipe_, line, sizeof line - 1);
        if (count >= 0) exitStatus_ = count > 0 ? std::atoi(line) : lostStatus;
    }
    return exitStatus_;
}

}  // namespace kelm
