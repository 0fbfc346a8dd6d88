#include "regex/regex_match.h"

#include <algorithm>

#include "platform/system/environment.h"
#include "regex/regex_compiler.h"

namespace kelm {
namespace {

constexpr std::size_t patternsKept = 16;

}  // namespace

bool RegexMatch::match(std::string_view subject, std::string_view pattern, int from) {
    const auto& program = programFor(pattern);
    if (!program || !matcher_.executeRegex(*program, subject, from)) return false;
    const auto [start, end] = *matcher_.group(0);
    matchText_ = subject.substr(start, std::min(end - start, maxMatchLength));
    matchOffset_ = start;
    return true;
}

const std::optional<RegexProgram>& RegexMatch::programFor(std::string_view pattern) {
    for (const Compiled& known : compiled_) {
        if (known.caseSensitive == caseSensitive_ && known.pattern == pattern) return known.program;
    }
    auto [program, error] = compileRegex(pattern, !caseSensitive_);
    if (!program) debugOutput(error);
    if (compiled_.size() == patternsKept) compiled_.erase(compiled_.begin());
    compiled_.push_back({std::string(pattern), caseSensitive_, std::move(program)});
    return compiled_.back().program;
}

}  // namespace kelm
