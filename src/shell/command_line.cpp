/*
 * Sorts the program's arguments into line options, short switches, wildcards and file names. Two
 * readings are built on the same tests: one decides whether a running instance can take over the
 * request, the other lists what this instance opens itself. The tests ask the file system, so the
 * same argument can be read differently once a file of that name exists.
 */
#include "shell/command_line.h"

#include "foundation/ascii.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "regex/regex_match.h"

namespace kelm {
namespace {

// The length test comes first and guards the indexing. "-s" and "/S" pass, "-l40" is too long.
bool isShortSwitch(std::string_view argument) {
    return argument.size() == 2 && (argument[0] == '-' || argument[0] == '/') &&
           !fileExists(argument);
}

bool isWildcard(std::string_view argument) {
    return hasWildcards(argument) && !fileExists(argument);
}

// The search runs in the absolute directory, but the results are joined to the directory as typed,
// so a relative wildcard gives relative paths.
void addMatches(std::string_view wildcard, std::vector<FileAtLine>& files) {
    const std::string directory = directoryOf(wildcard);
    for (const std::string& name : listFiles(absolutePath(directory), fileNameOf(wildcard))) {
        files.push_back({joinPath(directory, name)});
    }
}

}  // namespace

std::optional<int> parseLineOption(std::string_view argument) {
    RegexMatch matcher(true);
    // The pattern must cover the whole argument: "-l40" and "/L 40" match, "-l40x" does not.
    if (!matcher.match(argument, "^[-/]+[lL]+[ ]*[0-9]+$") || fileExists(argument)) {
        return std::nullopt;
    }
    // The match guarantees a digit, so the search cannot fail. In "-l40" it stops at index 2,
    // which leaves "40".
    return leadingNumber(argument.substr(argument.find_first_of("0123456789")));
}

std::optional<FileAtLine> chooseHandOverFile(const CommandLine& arguments) {
    // A wildcard counts as the files that it names, which open at no line.
    struct Named {
        std::string name;
        bool isMatch = false;
    };
    std::vector<Named> named;
    for (const std::string& argument : arguments) {
        if (!isWildcard(argument)) {
            named.push_back({argument});
            continue;
        }
        std::vector<FileAtLine> matches;
        addMatches(argument, matches);
        for (FileAtLine& match : matches)
            named.push_back({std::move(match.path), true});
    }

    if (named.size() == 1) {
        const auto& [only, isMatch] = named[0];
        const bool onlyComesForward = !isMatch && isShortSwitch(only) && lowerCased(only[1]) == 's';
        return FileAtLine{onlyComesForward ? "" : only};
    }
    if (named.size() == 2 && !named[0].isMatch) {
        if (const auto line = parseLineOption(named[0].name)) {
            return FileAtLine{named[1].name, named[1].isMatch ? 0 : *line};
        }
    }
    return std::nullopt;
}

std::vector<FileAtLine> commandLineFiles(const CommandLine& arguments) {
    int line = 0;
    std::vector<std::string> names;
    for (const std::string& argument : arguments) {
        if (const auto option = parseLineOption(argument)) {
            line = *option;
        } else if (!argument.empty() && !isShortSwitch(argument)) {
            names.push_back(argument);
        }
    }

    std::vector<FileAtLine> files;
    for (const std::string& name : names) {
        if (isWildcard(name)) {
            addMatches(name, files);
        } else {
            files.push_back({name, line});
        }
    }
    return files;
}

}  // namespace kelm
