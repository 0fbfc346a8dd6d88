// Searches a subject with any pattern. The input is a byte for the case, the pattern, a NUL and the
// subject.

#include "fuzz_target.h"
#include "regex/regex_compiler.h"
#include "regex/regex_matcher.h"

namespace kelm {
namespace {

/// A program that has to try every position of every subject.
RegexProgram withoutShortcuts(RegexProgram program) {
    static const RegexProgram matchesAnywhere = *compileRegex("x*", false).program;
    program.anchored = false;
    program.mustText.clear();
    program.sieve = matchesAnywhere.sieve;
    return program;
}

std::optional<std::pair<int, int>> search(const RegexProgram& program, std::string_view subject) {
    // One matcher serves all trials, as one serves all the editor's searches.
    static RegexMatcher matcher;
    if (!matcher.executeRegex(program, subject)) return std::nullopt;
    for (int number = 0; number < RegexProgram::groupCount; ++number) {
        const auto [start, end] = matcher.group(number).value_or(RegexMatcher::Span());
        require(0 <= start && start <= end && end <= std::ssize(subject),
                "every group lies within the subject");
    }
    return std::pair(matcher.group(0)->start, matcher.group(0)->end);
}

}  // namespace

void fuzz(FuzzInput input) {
    const bool ignoreCase = input.takeByte() & 1;
    const auto [program, error] = compileRegex(input.takeUntil('\0'), ignoreCase);
    require(program.has_value() == error.empty(), "a faulty pattern has a reason");
    if (!program) return;
    require(search(*program, input.rest()) == search(withoutShortcuts(*program), input.rest()),
            "the shortcuts change no result");
}

std::vector<std::string> fuzzSeeds() {
    using namespace std::string_literals;
    return {"0^(a|b+)*c?$\0abbac"s, "1\\<[a-z_][^ (]*\\> *\\(.*\\)\0int Main (void)"s,
            "0(x+x+)+y\nz\0xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"s};
}

}  // namespace kelm
