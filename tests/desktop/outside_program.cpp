/*
 * Forks a child whose standard output is a pipe to the test, and later reaps it once and keeps its
 * exit code.
 */
#include "desktop/outside_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace kelm {

OutsideProgram::OutsideProgram(const Words& words) {
    std::vector<char*> arguments;
    for (const std::string& word : words) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // While the parent held this end too, reading would never meet the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

std::string OutsideProgram::readLine() const {
    std::string line;
    // Reading single bytes leaves what follows the newline in the pipe for the next call.
    for (char c = 0; read(output_, &c, 1) == 1;) {
        line += c;
        if (c == '\n') break;
    }
    return line;
}

std::string OutsideProgram::output() {
    std::string all;
    for (std::string line; !(line = readLine()).empty();) {
        all += line;
    }
    return all;
}

std::optional<int> OutsideProgram::exitCode() {
    int status = 0;
    // A child can be reaped only once, so the result is stored. Exit 1 gives 1, and an end by
    // SIGTERM gives -15.
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitCode_;
}

void OutsideProgram::kill(int signal) {
    if (output_ >= 0) close(std::exchange(output_, -1));
    if (exitCode()) return;
    ::kill(id_, signal);
    waitpid(id_, nullptr, 0);
    exitCode_ = -signal;
}

}  // namespace kelm
