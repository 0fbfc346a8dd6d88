#include "platform/system/shell_quoting.h"

#include <algorithm>

#include "platform/system/shell_syntax.h"

namespace kelm {
namespace {

/// Compilers read options from "@name", and pagers and editors run "+command".
constexpr std::string_view optionSigns = "-@+";

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isPlainWord(std::string_view value) {
    return !value.empty() && std::ranges::all_of(value, [](char c) {
        return isNameCharacter(c) || std::string_view("+,-./:@").find(c) != std::string_view::npos;
    });
}

/// Whether a value put here would run into a "$" or a variable's name.
bool endsInVariable(std::string_view text) {
    while (!text.empty() && isNameCharacter(text.back())) {
        text.remove_suffix(1);
    }
    return text.ends_with('$');
}

std::string lineFeedReference() {
    return "${" + std::string(lineFeedVariable) + "}";
}

std::string withBackslashes(std::string_view text, std::string_view special) {
    std::string result;
    for (const char c : text) {
        if (special.find(c) != std::string_view::npos) result += '\\';
        result += c;
    }
    return result;
}

std::string replaced(std::string_view text, char character, std::string_view replacement) {
    std::string result;
    for (const char& c : text) {
        result += c == character ? replacement : std::string_view(&c, 1);
    }
    return result;
}

std::string withinSingleQuotes(std::string_view value) {
    return replaced(replaced(value, '\'', R"('\'')"), '\n', "'\"" + lineFeedReference() + "\"'");
}

std::string withinDoubleQuotes(std::string_view value) {
    return replaced(withBackslashes(value, "\\\"$`"), '\n', lineFeedReference());
}

std::string literalIn(ShellNesting nesting, std::string_view value, std::string_view after) {
    // A bare number before a redirection would name the stream to redirect.
    const bool redirectionFollows =
        nesting != ShellNesting::Arithmetic && after.find_first_of("<>") == 0;
    if (isPlainWord(value) && !redirectionFollows) return std::string(value);
    switch (nesting) {
        case ShellNesting::SingleQuotes: return withinSingleQuotes(value);
        case ShellNesting::DoubleQuotes: return withinDoubleQuotes(value);
        case ShellNesting::QuotedBraces: return '"' + withinDoubleQuotes(value) + '"';
        case ShellNesting::Arithmetic:
            return "@";  // No quotes hold here, and the value is no number: let the sum fail.
        default: return '\'' + withinSingleQuotes(value) + '\'';
    }
}

}  // namespace

std::string quoteForShell(std::string_view value, std::string_view before, std::string_view after) {
    const ShellPosition position = positionAfter(before);

    // A backslash just before the value is doubled, so that it cannot undo the quoting.
    std::string result = position.afterBackslash ? "\\" : "";
    if (position.backquoted) {
        return result + withBackslashes(quoteForShell(value, *position.backquoted, after), "\\`$");
    }

    // An empty substitution parts the two, within double quotes as well as outside.
    if (position.nesting != ShellNesting::SingleQuotes && endsInVariable(before)) result += "``";
    return result + literalIn(position.nesting, value, after);
}

std::string quoteFileName(std::string_view name, std::string_view before, std::string_view after) {
    const std::size_t last = before.find_last_not_of("'\"");
    const bool startsWord = last == std::string_view::npos || before[last] == ' ';
    const bool likeOption = startsWord && name.find_first_of(optionSigns) == 0;
    return quoteForShell((likeOption ? "./" : "") + std::string(name), before, after);
}

ShellWord firstShellWord(std::string_view line) {
    const std::string lineFeed = lineFeedReference();
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));

    std::string value;
    char quote = 0;
    while (!line.empty() && (quote || (line[0] != ' ' && line[0] != '\t'))) {
        std::size_t length = 1;
        if (quote ? line[0] == quote : line[0] == '\'' || line[0] == '"') {
            quote = quote ? '\0' : line[0];
        } else if (!quote && line[0] == '\\' && line.size() > 1) {
            value += line[length++];
        } else if (quote == '"' && line.starts_with(lineFeed)) {
            value += '\n';
            length = lineFeed.size();
        } else {
            value += line[0];
        }
        line.remove_prefix(length);
    }
    return {value, line};
}

}  // namespace kelm
