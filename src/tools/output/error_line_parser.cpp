#include "tools/output/error_line_parser.h"

#include <algorithm>

#include "foundation/ascii.h"
#include "tools/output/make_directories.h"

namespace kelm {
namespace {

constexpr std::string_view errorPattern = "[ \t(]*[^a-z]ERROR[^a-z][ \t:!)]*|^ERROR[^a-z]";
constexpr std::string_view warningPattern = "[ \t(]*[^a-z]WARNING[^a-z][ \t:!)]*|^WARNING[^a-z]";
constexpr std::string_view namedLinePattern = "[ \t(]*[^a-z]LINE[^a-z][ \t(:!)]*[0-9]+";
constexpr std::string_view bareLinePattern = "[ \t(:]+[0-9]+(([ \t):,]+[^0-9]+)|$)";
constexpr std::string_view pathPatterns[] = {
    "[^ \t\")(<'`]*[a-zA-Z0-9_\\:]*\\.[a-zA-Z0-9_]*[^ :\t\")(>'`*}]",
    "[^ \t\")(<'`]*[a-zA-Z0-9_]*\\.[a-zA-Z0-9_]*[^ :\t\")(>'`*}]",
};

// The form "name:line:column: label: text", with the lines that compilers put around it.
constexpr std::string_view columnPattern = ":[0-9]+:[0-9]+:";
constexpr std::string_view placePattern = ":[0-9]+(:[0-9]+)?([:,]|$)";
constexpr std::string_view labelPattern = "^ ([a-z]+ )*(ERROR|WARNING|NOTE):";
constexpr std::string_view inclusionPattern = "^(In file included| +) from ";
constexpr std::string_view excerptPattern = "^ *[0-9+]+ \\||^ +\\|";
constexpr std::string_view contextPattern = "(^|: )(In [a-z ]+ [^ ].*|At top level):$";
constexpr std::string_view programLabelPattern = "^[^ :]+: (fatal )?(ERROR|WARNING): ";
constexpr std::string_view summaryPattern =
    "^[0-9]+ (ERROR|WARNING)S? (AND [0-9]+ ERRORS? )?GENERATED\\.$";

/// What make puts before the words of a failure that stops it.
constexpr std::string_view makeFailureMark = "*** ";

/// What make says of itself after "make[1]: ", if it printed the line.
std::optional<std::string_view> makeWords(std::string_view line) {
    if (!makeLevelOf(line)) return std::nullopt;
    return line.substr(line.find(": ") + 2);
}

/// The rule in "make[1]: *** [Makefile:2: all] Error 1" or "make: [Makefile:2: all] Error 2
/// (ignored)", where make tells of a recipe that failed: "Makefile:2: all] ...".
std::optional<std::string_view> makeRule(std::string_view line) {
    std::string_view words = makeWords(line).value_or("");
    if (words.starts_with(makeFailureMark)) words.remove_prefix(makeFailureMark.size());
    if (!words.starts_with('[')) return std::nullopt;
    return words.substr(1);
}

/// "make: *** No rule to make target 'a'.  Stop.", whatever its words.
bool isMakeFailure(std::string_view line) {
    return makeWords(line).value_or("").starts_with(makeFailureMark);
}

/// The line under a quoted source line that points at a place in it, as "   ^~~~".
bool isCaretLine(std::string_view line) {
    return line.find_first_of("^~") != line.npos && line.find_first_not_of(" \t^~") == line.npos;
}

bool isPathCharacter(char c) {
    return isLetter(c) || isDigit(c) || std::string_view("_-+./\\").find(c) != std::string::npos;
}

bool isPathOrOption(std::string_view word) {
    const std::size_t dot = word.find('.');
    return word.find_first_of("/\\") != word.npos ||
           (dot != word.npos && word.find_first_not_of('.', dot) != word.npos) ||
           (word.size() > 1 && word[0] == '-' && isLetter(word[1]));
}

/// Where the name stands in the line by itself, rather than as part of another path.
std::optional<int> findName(std::string_view line, std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (int from = 0; const auto offset = findTextNoCase(line.substr(from), name);) {
        const int start = from + *offset;
        std::string_view after = line.substr(start + name.size());
        if (after.starts_with('.')) after.remove_prefix(1);
        const bool joinedBefore = start > 0 && isPathCharacter(line[start - 1]);
        if (!joinedBefore && (after.empty() || !isPathCharacter(after[0]))) return start;
        from = start + 1;
    }
    return std::nullopt;
}

bool isWordCharacter(char c) {
    return isLetter(c) || isDigit(c);
}

struct QuoteMarks {
    std::string_view open;
    std::string_view close;
};

constexpr QuoteMarks quoteMarks[] = {{"\"", "\""}, {"'", "'"}, {"`", "'"}, {"‘", "’"}};

/// Where a quote is closed: by a mark that ends a word, unlike the apostrophe in "can't".
std::size_t closingQuote(std::string_view text, std::size_t from, std::string_view close) {
    for (auto end = text.find(close, from); end != text.npos; end = text.find(close, end + 1)) {
        const std::size_t after = end + close.size();
        if (after == text.size() || !isWordCharacter(text[after])) return end;
    }
    return text.npos;
}

/// What a program quotes is a name, as a directory called "compile error", whatever its words.
void strikeQuotedNames(std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && isWordCharacter(text[at - 1])) continue;
        for (const auto& [open, close] : quoteMarks) {
            if (!std::string_view(text).substr(at).starts_with(open)) continue;
            const std::size_t start = at + open.size();
            const std::size_t end = closingQuote(text, start, close);
            if (end == text.npos) continue;
            std::replace_if(text.begin() + start, text.begin() + end, isLetter, 'x');
            at = end + close.size() - 1;
            break;
        }
    }
}

/// Whether the word at `start` follows a count of none, as in "0 error(s)".
bool followsZeroCount(std::string_view text, std::size_t start) {
    const std::string_view before = text.substr(0, start);
    const std::size_t last = before.find_last_not_of(" \t");
    if (last == before.npos || last + 1 == start || before[last] != '0') return false;
    const std::size_t other = before.find_last_not_of('0', last);
    return other == before.npos || !(isWordCharacter(before[other]) || before[other] == '.');
}

/// A count of no errors or no warnings reports none.
void strikeZeroCounts(std::string& text) {
    for (auto word = std::ranges::find_if(text, isLetter); word != text.end();) {
        const auto end = std::find_if_not(word, text.end(), isLetter);
        const std::string name = upperCased({word, end});
        if ((name.starts_with("ERROR") || name.starts_with("WARNING")) &&
            followsZeroCount(text, word - text.begin())) {
            std::fill(word, end, 'x');
        }
        word = std::find_if(end, text.end(), isLetter);
    }
}

/// The line with its file names, options, quoted names and counts of none struck out, so that
/// their words are not read.
std::string withoutNames(std::string_view line, std::string_view expectedName) {
    std::string text(line);
    if (const auto start = findName(line, expectedName)) {
        std::fill_n(text.begin() + *start, expectedName.size(), 'x');
    }
    for (auto word = text.begin(); word != text.end();) {
        const auto end = std::find_if_not(word, text.end(), isPathCharacter);
        if (isPathOrOption({word, end})) std::replace_if(word, end, isLetter, 'x');
        word = std::find_if(end, text.end(), isPathCharacter);
    }
    strikeQuotedNames(text);
    strikeZeroCounts(text);
    return text;
}

}  // namespace

Severity ErrorLineParser::classify(std::string_view expectedName, std::string_view line,
                                   Neighbours around) {
    if (!userPattern_.empty() && matches(line, userPattern_)) return Severity::Error;
    if (isMakeFailure(line) || makefileFailure(line)) return Severity::Error;
    if (!findTextNoCase(line, "ERROR") && !findTextNoCase(line, "WARNING")) return Severity::None;
    if (isQuotedSource(line, around) || matches(line, excerptPattern) ||
        matches(line, inclusionPattern) || matches(line, summaryPattern)) {
        return Severity::None;
    }
    if (const auto label = findLabel(line)) return *label;
    if (matches(line, contextPattern) || isInstantiationTrail(line)) return Severity::None;

    const std::string text = withoutNames(line, expectedName);
    if (matches(text, errorPattern)) return Severity::Error;
    return matches(text, warningPattern) ? Severity::Warning : Severity::None;
}

ErrorLine ErrorLineParser::parse(std::string_view expectedName, std::string_view line,
                                 Neighbours around) {
    const Severity kind = classify(expectedName, line, around);
    if (kind == Severity::None) return {};

    const bool hasPlace =
        findLabel(line) || makeRule(line) || makefileFailure(line) || placeAfterLabel(line);
    if (const auto place = hasPlace ? findPlace(line) : std::nullopt) {
        return {kind, place->lineNumber, place->fileName, place->fileName != expectedName};
    }
    const int lineNumber = findLineNumber(withoutNames(line, expectedName));
    if (findName(line, expectedName)) return {kind, lineNumber, std::string(expectedName)};
    const auto fileName = findFileName(line);
    return {kind, lineNumber, fileName.value_or(""), fileName.has_value()};
}

std::optional<FilePlace> ErrorLineParser::findPlace(std::string_view line) {
    if (const auto rule = makeRule(line)) line = *rule;
    if (const auto rest = placeAfterLabel(line)) line = *rest;
    if (matches(line, inclusionPattern)) line.remove_prefix(matcher_.matchLength());
    if (!matches(line, placePattern) || matcher_.matchOffset() == 0) return std::nullopt;
    return FilePlace{std::string(line.substr(0, matcher_.matchOffset())), numberInMatch()};
}

bool ErrorLineParser::isMakeReport(std::string_view line) {
    return makeRule(line) || isMakeFailure(line) || makefileFailure(line);
}

std::optional<std::string> ErrorLineParser::failedTarget(std::string_view line) {
    std::string_view rule = makeRule(line).value_or("");
    if (!matches(rule, placePattern) || matcher_.matchOffset() == 0) return std::nullopt;
    rule.remove_prefix(matcher_.matchOffset() + matcher_.matchLength());
    rule.remove_prefix(std::min(rule.find_first_not_of(' '), rule.size()));
    const std::size_t end = rule.rfind(']');
    if (end == rule.npos || end == 0) return std::nullopt;
    return std::string(rule.substr(0, end));
}

int ErrorLineParser::findLineNumber(std::string_view line) {
    if (matches(line, columnPattern) || matches(line, namedLinePattern)) return numberInMatch();

    // What a program says of itself, as in "ld: error: 1 symbol missing", counts no lines.
    if (matches(line, programLabelPattern)) return 0;
    return matches(line, bareLinePattern) ? numberInMatch() : 0;
}

std::optional<std::string> ErrorLineParser::findFileName(std::string_view line) {
    if (line.find('.') == line.npos) return std::nullopt;
    for (const std::string_view pattern : pathPatterns) {
        if (matches(line, pattern)) return matcher_.matchText();
    }
    return std::nullopt;
}

bool ErrorLineParser::matches(std::string_view line, std::string_view pattern) {
    return matcher_.match(line, pattern);
}

/// What the label behind a place says, whatever other words the line has.
std::optional<Severity> ErrorLineParser::findLabel(std::string_view line) {
    if (!matches(line, placePattern)) return std::nullopt;
    line.remove_prefix(matcher_.matchOffset() + matcher_.matchLength());
    if (!matches(line, labelPattern)) return std::nullopt;

    const std::string label = upperCased(matcher_.matchText());
    if (label.ends_with("ERROR:")) return Severity::Error;
    return label.ends_with("WARNING:") ? Severity::Warning : Severity::None;
}

/// "Makefile:7: *** missing separator.  Stop.": make stops at a line of a makefile.
bool ErrorLineParser::makefileFailure(std::string_view line) {
    if (!matches(line, placePattern) || matcher_.matchOffset() == 0) return false;
    const std::size_t end = matcher_.matchOffset() + matcher_.matchLength();
    return line.substr(end).starts_with(" ") && line.substr(end + 1).starts_with(makeFailureMark);
}

/// "ninja: error: build.ninja:3: unknown build rule 'cc'": a program that tells of itself may
/// begin its words with the place of a file that it read. Those words, when they do; a name of
/// one word, for words such as "cannot start at 12:30:" are no place.
std::optional<std::string_view> ErrorLineParser::placeAfterLabel(std::string_view line) {
    if (!matches(line, programLabelPattern)) return std::nullopt;
    line.remove_prefix(matcher_.matchLength());
    if (!matches(line, placePattern) || matcher_.matchOffset() == 0) return std::nullopt;
    if (line.substr(0, matcher_.matchOffset()).find_first_of(" \t") != line.npos) {
        return std::nullopt;
    }
    return line;
}

/// A line of the source between a message and its carets, or a line under the carets that names
/// no place of its own, as the fix that a compiler suggests there, under the place it mends.
bool ErrorLineParser::isQuotedSource(std::string_view line, Neighbours around) {
    if (isCaretLine(around.before)) {
        return !findPlace(line) && !matches(line, programLabelPattern);
    }
    return isCaretLine(around.after) && findLabel(around.before).has_value();
}

/// "a.h:2:7:   required from here": the way by which a template came to be instantiated, under
/// the line that names it.
bool ErrorLineParser::isInstantiationTrail(std::string_view line) {
    if (!matches(line, placePattern) || matcher_.matchOffset() == 0) return false;
    return line.substr(matcher_.matchOffset() + matcher_.matchLength()).starts_with("  ");
}

int ErrorLineParser::numberInMatch() const {
    const std::string& text = matcher_.matchText();
    return leadingNumber({std::ranges::find_if(text, isDigit), text.end()});
}

}  // namespace kelm
