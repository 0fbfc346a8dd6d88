/*
 * Finds matches within a single line and builds the text that replaces them. The constructor
 * resolves the typed texts once; every search then goes through matchInLine, which picks the
 * regular expression or the plain search. lastBefore and allBetween call it again and again with a
 * start that moves on.
 */
#include "text/line_matcher.h"

#include "foundation/ascii.h"
#include "text/document.h"

namespace kelm {
namespace {

/// Resolves "\t" and the doubled backslash, and cuts the text at every other backslash.
std::vector<std::string> splitAtBackslashes(std::string_view typed) {
    // Starting with one empty part means that joined can take the front even of empty text. Each
    // cut adds a part, so `a\b` gives "a" and "b".
    std::vector<std::string> parts(1);
    while (!typed.empty()) {
        const bool escape = typed.starts_with("\\t") || typed.starts_with("\\\\");
        if (escape) {
            parts.back() += typed[1] == 't' ? '\t' : '\\';
        } else if (typed.front() == '\\') {
            parts.emplace_back();
        } else {
            parts.back() += typed.front();
        }
        typed.remove_prefix(escape ? 2 : 1);
    }
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        text.append(between).append(parts[i]);
    }
    return text;
}

}  // namespace

// In the find text a lone backslash is put back, so `\d` reaches the regular expression whole. In
// the replace text it stays a cut, which replacementFor fills with the text found.
LineMatcher::LineMatcher(const SearchSettings& settings, const Document& document)
    : settings_(settings),
      document_(document),
      findWorking_(joined(splitAtBackslashes(settings.findText), "\\")),
      replaceFormat_(splitAtBackslashes(settings.replaceText)),
      regexMatch_(settings.caseCheck) {}

std::optional<Match> LineMatcher::matchInLine(std::string_view line, int from) {
    // An index equal to the length is let through, since an empty match may stand at the very end.
    // Past that the callers' loops end here.
    if (from > std::ssize(line)) return std::nullopt;
    if (settings_.regExpress) {
        if (!regexMatch_.match(line, findWorking_, from)) return std::nullopt;
        return Match{regexMatch_.matchOffset(), regexMatch_.matchLength()};
    }
    const auto match = findPlain(line, from);
    if (!match || !settings_.wholeWord || isWholeWord(line, *match)) return match;
    // A match inside a longer word is passed over by one character: looking for "cat" in "cater
    // cat", 0 is turned down and 6 is found.
    return matchInLine(line, match->offset + 1);
}

std::optional<Match> LineMatcher::lastBefore(std::string_view line, int limit) {
    std::optional<Match> last;
    for (auto match = matchInLine(line, 0); match && match->offset < limit;
         match = matchInLine(line, match->offset + 1)) {
        // The earlier start wins for a shared end: `a+` in "baaa" matches at 1, 2 and 3, all
        // ending at 4, and the one at 1 is kept.
        if (!last || match->end() != last->end()) last = match;
    }
    return last;
}

std::vector<Match> LineMatcher::allBetween(std::string_view line, int from, int limit) {
    std::vector<Match> matches;
    for (auto match = matchInLine(line, from); match && match->offset < limit;
         match = matchInLine(line, match->length > 0 ? match->end() : match->end() + 1)) {
        // For `a*` in "aab" this keeps 0 to 2, drops the empty match at 2 and keeps the empty one
        // at 3.
        if (matches.empty() || match->end() > matches.back().end()) matches.push_back(*match);
    }
    return matches;
}

std::string LineMatcher::replacementFor(std::string_view line, Match match) const {
    return joined(replaceFormat_, line.substr(match.offset, match.length));
}

std::optional<Match> LineMatcher::findPlain(std::string_view line, int from) const {
    const int length = static_cast<int>(findWorking_.size());
    if (settings_.caseCheck) {
        const std::size_t offset = line.find(findWorking_, from);
        if (offset == std::string_view::npos) return std::nullopt;
        return Match{static_cast<int>(offset), length};
    }
    const auto offset = findTextNoCase(line.substr(from), findWorking_);
    if (!offset) return std::nullopt;
    return Match{from + *offset, length};
}

bool LineMatcher::isWholeWord(std::string_view line, Match match) const {
    const auto continuesWord = [&](int index) {
        return index >= 0 && index < std::ssize(line) && document_.isWordCharacter(line[index]);
    };
    return !continuesWord(match.offset - 1) && !continuesWord(match.end());
}

}  // namespace kelm
