#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "regex/regex_match.h"

namespace kelm {

/// In rising order.
enum class Severity { None, Warning, Error };

/// What a line of a program's output says. Only an error or a warning has a place.
struct ErrorLine {
    Severity kind = Severity::None;
    int lineNumber = 0;  ///< From 1; 0 when the line has none.
    std::string fileName;

    /// Whether the name is another than the expected one.
    bool nameFromLine = false;
};

/// The whole lines on either side of the one read, empty at either end. A compiler may quote a
/// line of the source right under its message, with a line of carets under the quote, and a
/// quoted line says nothing of itself, whatever words the source holds.
struct Neighbours {
    std::string_view before;
    std::string_view after;
};

struct FilePlace {
    std::string fileName;
    int lineNumber = 0;
};

/// Picks errors, warnings, file names and line numbers out of the output of other programs. It
/// knows no compiler, only the forms that their messages commonly take.
class ErrorLineParser {
public:
    /// A line that matches the user's pattern, if there is one, is an error.
    explicit ErrorLineParser(std::string userPattern = {}) : userPattern_(std::move(userPattern)) {}

    /// `expectedName` is the file that was compiled or made.
    Severity classify(std::string_view expectedName, std::string_view line, Neighbours around = {});
    ErrorLine parse(std::string_view expectedName, std::string_view line, Neighbours around = {});

    /// The place in a line of the form "name:line:", whose name may hold any character, or in
    /// make's report of a rule that failed, "make: *** [name:line: target] Error 1".
    std::optional<FilePlace> findPlace(std::string_view line);

    /// Whether make printed the line of itself, to report a failure.
    bool isMakeReport(std::string_view line);

    /// The target whose recipe failed in make's report of it: "lib" in
    /// "make: *** [Makefile:3: lib] Error 2".
    std::optional<std::string> failedTarget(std::string_view line);

    /// 0 when the line has none.
    int findLineNumber(std::string_view line);

    /// The first word that looks like a file name with an extension.
    std::optional<std::string> findFileName(std::string_view line);

private:
    bool matches(std::string_view line, std::string_view pattern);
    std::optional<Severity> findLabel(std::string_view line);
    bool isQuotedSource(std::string_view line, Neighbours around);
    bool isInstantiationTrail(std::string_view line);
    bool makefileFailure(std::string_view line);
    std::optional<std::string_view> placeAfterLabel(std::string_view line);
    int numberInMatch() const;

    std::string userPattern_;
    RegexMatch matcher_{false};
};

}  // namespace kelm
