/*
 * Turns a request into shell text: it picks the command, rewrites a batch file as a shell
 * function, and adds the change of directory and any redirection into a file. The constructor
 * looks for the interpreter first, since that decides which command commandScript gets and whether
 * a terminal is wanted. Commands are embedded as quoted text, so the prelude has to run before the
 * result.
 */
#include "platform/system/process_script.h"

#include <sstream>

#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/system/shell_quoting.h"

namespace kelm {
namespace {

constexpr std::string_view usersShell = R"(exec "${SHELL:-/bin/sh}")";
// Saves the status of the command before it and sets it again through a subshell, so a batch file
// that ends in "pause" still reports that status.
constexpr std::string_view pauseCommand =
    "kelm_status=$?; printf 'Press Enter to continue . . . '; read -r kelm_key; "
    "(exit $kelm_status)";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// Keeps a comment, an open quote or a syntax error from reaching beyond the command.
std::string evaluated(std::string_view command) {
    return "command eval " + quoteForShell(command);
}

/// With "set -C" the shell creates the file exclusively, and so follows no link. In the private
/// directory it creates it for the user alone, and gives the command the user's umask back.
std::string intoFreshFile(const std::string& command, std::string_view file,
                          std::string_view directory) {
    // The old file has to go first, since "set -C" refuses one that exists. The parentheses keep
    // the redirection and the umask away from later lines of a batch file.
    const std::string target = quoteFileName(file);
    const std::string create = "set -C; exec >" + target + " 2>&1; set +C; ";
    const bool isPrivate =
        liesInPrivateDirectory(isAbsolutePath(file) ? file : joinPath(directory, file));
    return "(rm -f " + target + " || exit; " +
           (isPrivate ? "kelm_umask=$(umask); umask 077; " + create + "umask \"$kelm_umask\"; "
                      : create) +
           command + ")";
}

/// A closing redirection into a file of the working directory takes in the whole line.
std::string batchCommand(std::string_view line, std::string_view directory) {
    constexpr std::string_view arrow = " > ";
    // An arrow may also stand inside quotes, so each is tried until what follows is exactly one
    // word, quoted as quoteForShell writes it and without a separator. Failing that, the shell
    // gets the whole line and does its own redirecting.
    for (std::size_t at = line.find(arrow); at != line.npos; at = line.find(arrow, at + 1)) {
        const std::string_view target = line.substr(at + arrow.size());
        const std::string file = firstShellWord(target).value;
        if (target == quoteForShell(file) && file == fileNameOf(file)) {
            return intoFreshFile(evaluated(line.substr(0, at)), file, directory);
        }
    }
    return evaluated(line);
}

/// The lines become a function, so that they see the batch file's arguments.
std::string batchScript(const std::string& contents, std::string_view arguments,
                        std::string_view directory) {
    // The ":" gives the function a body even when the file holds no commands, since the shell
    // rejects an empty one.
    std::string script = "kelm_batch() { :\n";
    bool echo = true;
    std::istringstream lines(contents);
    for (std::string text; std::getline(lines, text);) {
        const std::string_view line = trimmed(text);
        // The pattern holds no wildcard, so this compares the whole line in any case. Echoing
        // stops from the next line on.
        if (matchesWildcard(line, "@echo off")) {
            echo = false;
        } else if (matchesWildcard(line, "pause")) {
            script += std::string(pauseCommand) + '\n';
        } else if (!line.empty()) {
            if (echo) script += "printf '%s\\n' " + quoteForShell(line) + '\n';
            script += batchCommand(line, directory) + '\n';
        }
    }
    return script + "}\n" + evaluated("kelm_batch" + std::string(arguments));
}

std::string commandScript(std::string_view command, std::string_view directory,
                          const std::string& batchText) {
    const auto [program, arguments] = firstShellWord(command);
    if (!batchText.empty()) return batchScript(batchText, arguments, directory);
    if (matchesWildcard(program, "*.BAT")) {
        const auto batch =
            readFile(isAbsolutePath(program) ? program : joinPath(directory, program));
        // A batch file that cannot be read is left to the shell as an ordinary command.
        if (batch) return batchScript(*batch, arguments, directory);
    }
    return evaluated(command);
}

}  // namespace

ProcessScript::ProcessScript(const ProcessRequest& request) {
    std::string_view command = request.commandLine;
    if (const ShellWord program = firstShellWord(command);
        fileNameOf(program.value) == interpreterName) {
        const ShellWord option = firstShellWord(program.rest);
        // "KelmDOS.PIF /C ls" runs "ls"; with no option, or any other, the user's shell is run
        // instead.
        isUsersShell = option.value != "/C";
        command = isUsersShell ? usersShell : option.rest;
        wantsTerminal =
            request.showMode == ShowMode::Normal || request.showMode == ShowMode::Maximized;
    }

    const std::string directory = absolutePath(request.directory);
    const std::string body = commandScript(command, directory, request.batchText);
    // Without "|| exit" a failed "cd" would let the command run in whatever directory the shell
    // started in.
    text = "cd " + quoteForShell(directory) + " || exit\n" +
           (request.outputFile.empty() ? body : intoFreshFile(body, request.outputFile, directory));
}

std::string ProcessScript::prelude() {
    return std::string(lineFeedVariable) + "='\n'\n";
}

}  // namespace kelm
