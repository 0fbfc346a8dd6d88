#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// The innermost construct that is open at some point of a command line.
enum class ShellNesting {
    None,
    Parentheses,
    Case,
    Braces,
    SingleQuotes,
    DoubleQuotes,
    QuotedBraces,  ///< "${" within double quotes.
    Arithmetic,
};

struct ShellPosition {
    ShellNesting nesting = ShellNesting::None;

    /// The last character is a backslash that would escape the next.
    bool afterBackslash = false;

    /// Within open backquotes: the command so far, as the shell will read it a second time.
    std::optional<std::string> backquoted;
};

/// Where the shell stands once it has read this beginning of a command line.
ShellPosition positionAfter(std::string_view text);

}  // namespace kelm
