/*
 * Reads the beginning of a command line once, left to right, to find which quote or substitution
 * is still open at its end. Opening marks put entries on a stack and closing marks take them off,
 * so the top entry decides how the next character is read. An unfinished backquoted command is
 * gathered as text instead, with one level of backslashes removed, ready for a scan of its own.
 */
#include "platform/system/shell_syntax.h"

#include <vector>

namespace kelm {
namespace {

using enum ShellNesting;

/// Follows the quotes and substitutions of a command line, as far as quoting depends on them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    ShellPosition scan() {
        while (!rest_.empty()) {
            step();
        }
        position_.nesting = open_.back();
        return position_;
    }

private:
    bool isIn(ShellNesting nesting) const { return open_.back() == nesting; }
    // Within these a single quote is an ordinary character.
    bool isQuoted() const { return isIn(DoubleQuotes) || isIn(QuotedBraces) || isIn(Arithmetic); }

    bool take(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    char next() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    /// What a backslash escapes; none at the end of the text.
    std::optional<char> nextEscaped() {
        position_.afterBackslash = rest_.empty();
        return rest_.empty() ? std::nullopt : std::optional(next());
    }

    void step() {
        if (isIn(SingleQuotes)) {
            if (next() == '\'') open_.pop_back();
        } else if (take("\\")) {
            nextEscaped();
        } else if (take("`")) {
            readBackquoted();
        } else if (take("$((")) {
            // Two entries, one for each closing parenthesis: after `$((1+2)` one is left. Tried
            // before `$(`, which would match here too.
            open_.insert(open_.end(), 2, Arithmetic);
        } else if (take("$(")) {
            open_.push_back(Parentheses);
            startCommand();
        } else if (take("${")) {
            open_.push_back(isQuoted() ? QuotedBraces : Braces);
        } else if (isIn(DoubleQuotes)) {
            // Comes after the substitutions, since those open within double quotes as well.
            if (next() == '"') open_.pop_back();
        } else {
            readPunctuation(next());
        }
    }

    void readPunctuation(char c) {
        const bool inBraces = isIn(Braces) || isIn(QuotedBraces);
        if (c == '"') {
            open_.push_back(DoubleQuotes);
        } else if (c == '\'' && !isQuoted()) {
            open_.push_back(SingleQuotes);
        } else if (inBraces) {
            if (c == '}') open_.pop_back();
        } else if (c == '(') {
            open_.push_back(isIn(Arithmetic) ? Arithmetic : Parentheses);
        } else if (c == ')' && (isIn(Parentheses) || isIn(Arithmetic))) {
            open_.pop_back();
        } else if (c == ';' || c == '&' || c == '|') {
            startCommand();
        }
    }

    /// The patterns of a case statement end in parentheses that close nothing.
    void startCommand() {
        while (take(" ")) {
            continue;
        }
        // In `$(case x in a) b;; esac)` the first `)` finds Case on top and closes nothing; `esac`
        // removes Case, so the last `)` ends the substitution.
        if (take("case ")) open_.push_back(Case);
        if (isIn(Case) && take("esac")) open_.pop_back();
    }

    void readBackquoted() {
        const std::string_view escapable = isQuoted() ? "\\`$\"" : "\\`$";
        std::string command;
        while (!rest_.empty()) {
            if (take("`")) return;
            if (!take("\\")) {
                command += next();
                continue;
            }
            const char escaped = nextEscaped().value_or('\\');
            if (escapable.find(escaped) == std::string_view::npos) command += '\\';
            command += escaped;
        }
        // Reached only without a closing backquote. The text is used up by then, so the nesting
        // reported is the one around the backquote.
        position_.backquoted = command;
    }

    std::string_view rest_;
    // The bottom entry is never removed, so `back()` is valid throughout.
    std::vector<ShellNesting> open_{None};
    ShellPosition position_;
};

}  // namespace

ShellPosition positionAfter(std::string_view text) {
    return Scanner(text).scan();
}

}  // namespace kelm
