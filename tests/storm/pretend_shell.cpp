// Takes the place of the C library's execl in this program, so that every command of the editor's
// "prints" the same lines into its output file, and ends. It runs in a forked child, and therefore
// allocates nothing.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdarg>
#include <string_view>
#include <tuple>

namespace {

constexpr int statusDescriptor = 9;

constexpr std::string_view output =
    "In file included from main.c:1:\n"
    "shapes.h:2:5: warning: unused variable 'sides'\n"
    "main.c: In function 'main':\n"
    "main.c:7:12: error: expected ';' before '}' token\n"
    "    7 |     return 0\n"
    "      |             ^\n"
    "\n"
    "Error long.cpp 99999: Declaration syntax error\n"
    "locked.c(3) : warning: \xE9\xFF\x01\n"
    "gone.c:0:0: fatal error: no such file\n"
    "make: *** [Makefile:2: all] Error 1\n";

/// The path between a command and the "||" after it.
std::array<char, PATH_MAX> operandOf(std::string_view script, std::string_view command) {
    std::array<char, PATH_MAX> path{};
    if (const std::size_t start = script.find(command); start != script.npos) {
        const std::string_view rest = script.substr(start + command.size(), path.size() - 1);
        std::ranges::remove_copy(rest.substr(0, rest.find(" ||")), path.begin(), '\'');
    }
    return path;
}

}  // namespace

extern "C" int execl(const char*, const char* name, ...) noexcept {
    va_list arguments;
    va_start(arguments, name);
    va_arg(arguments, const char*);
    const std::string_view script = va_arg(arguments, const char*);
    va_end(arguments);

    if (chdir(operandOf(script, "cd ").data()) == 0) {
        const int file =
            open(operandOf(script, "(rm -f ").data(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        std::ignore = write(file, output.data(), output.size());
    }
    std::ignore = write(statusDescriptor, script.size() % 2 ? "1\n" : "0\n", 2);
    _exit(0);
}
