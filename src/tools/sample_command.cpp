/*
 * Converts between a command written for a file called SAMPLE and the stored form with "%s", and
 * fills the stored form in for a real file. `text` and `commandForFile` share `withName` and
 * differ in the name they insert.
 */
#include "tools/sample_command.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "platform/system/shell_quoting.h"

namespace kelm {
namespace {

constexpr std::string_view placeholder = "%s";
constexpr std::size_t extensionLength = 3;

/// What ends the sample file's name: a blank, a closing quote or an operator of the shell.
constexpr std::string_view nameEnds = " \t'\"`);&|<>";

std::size_t endOfName(std::string_view text, std::size_t start) {
    return std::min(text.find_first_of(nameEnds, start), text.size());
}

/// The command with `nameAfter(text so far)` in place of each "%s".
template <typename Name>
std::string withName(std::string_view command, const Name& nameAfter) {
    std::string line;
    // The scan goes on behind each placeholder, so a "%s" inside an inserted name is not replaced
    // again.
    for (std::size_t at; (at = command.find(placeholder)) != command.npos;) {
        line += command.substr(0, at);
        line += nameAfter(line);
        command.remove_prefix(at + placeholder.size());
    }
    return line += command;
}

}  // namespace

std::optional<SampleCommand> SampleCommand::fromSample(std::string_view text) {
    const auto start = findTextNoCase(text, sampleWord);
    if (!start) return std::nullopt;

    const std::size_t end = endOfName(text, *start);
    std::string command(text);
    command.replace(*start, end - *start, placeholder);

    const std::string_view name = text.substr(*start, end - *start);
    const std::size_t dot = name.find('.');
    // "CL SAMPLE.CPP /c" becomes "CL %s /c" with the name SAMPLE.CPP, 6 + 1 + 3 characters. A
    // longer extension is cut, as SAMPLE.MAKE to SAMPLE.MAK, and a name without a full stop is
    // kept as SAMPLE.
    const std::size_t length = dot == name.npos ? sampleWord.size() : dot + 1 + extensionLength;
    return SampleCommand{command, std::string(name.substr(0, length))};
}

std::string SampleCommand::extensionIn(std::string_view text) {
    // Without the sample word the search starts at the front: "cc main.c -o x" gives "c".
    const std::size_t dot = text.find('.', findTextNoCase(text, sampleWord).value_or(0));
    if (dot == text.npos) return "";
    return std::string(text.substr(dot + 1, endOfName(text, dot) - dot - 1));
}

std::string SampleCommand::text() const {
    return withName(command, [this](std::string_view) { return upperCased(sampleName); });
}

std::string commandForFile(std::string_view command, std::string_view file) {
    return withName(command,
                    [file](std::string_view before) { return quoteFileName(file, before); });
}

}  // namespace kelm
