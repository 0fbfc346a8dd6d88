#include "regex/regex_compiler.h"

#include <utility>

#include "regex/regex_shortcuts.h"

namespace kelm {
namespace {

using Kind = RegexNode::Kind;

// A pattern's size is reckoned as for a packed program: three bytes for each step, and one for each
// character of a text or list and for its end.
constexpr int stepSize = 3;
constexpr int sizeLimit = 32767;

constexpr std::string_view repetitions = "*+?";
constexpr std::string_view branchEnds = "|\n)";
constexpr std::string_view runEnds = "^$.[()|\n*+?";

/// The nodes of a part of the pattern. What follows it is linked to its exit.
struct Fragment {
    int entry = 0;
    int exit = 0;
    bool consumes = false;  ///< It cannot match the empty string.
    bool isSimple = false;  ///< It is one node that matches one character of its set.
};

/// Descends through the pattern once. The first error empties what is left of the pattern, which
/// brings every level to its end.
class RegexParser {
public:
    RegexParser(std::string_view pattern, bool ignoreCase) : rest_(pattern) {
        program_.ignoreCase = ignoreCase;
    }

    RegexCompilation compile() {
        const Fragment whole = parseRegexExpression();
        if (!rest_.empty()) fail("unmatched ()");
        program_.start = join(whole, emit(Kind::End)).entry;
        if (!error_.empty()) return {.error = error_};
        findShortcuts(program_);
        return {std::move(program_)};
    }

private:
    Fragment parseRegexExpression() {
        Fragment whole = parseRegexBranch();
        while (take('|') || take('\n')) {
            whole = either(whole, parseRegexBranch());
        }
        return whole;
    }

    Fragment parseRegexBranch() {
        grow(stepSize);
        if (atBranchEnd()) return emit(Kind::Nothing);
        Fragment branch = parseRegexPiece();
        while (!atBranchEnd()) {
            branch = join(branch, parseRegexPiece());
        }
        return branch;
    }

    Fragment parseRegexPiece() {
        const Fragment atom = parseRegexAtom();
        if (!nextIsOneOf(repetitions)) return atom;
        const char repetition = takeAny();
        if (repetition != '?' && !atom.consumes) return fail("*+ operand could be empty");
        if (nextIsOneOf(repetitions)) return fail("nested *?+");

        if (repetition == '?') {
            grow(2 * stepSize);
            return either(atom, emit(Kind::Nothing));
        }
        return repeated(atom, repetition == '+');
    }

    Fragment parseRegexAtom() {
        if (take('^')) return emit(Kind::LineStart);
        if (take('$')) return emit(Kind::LineEnd);
        if (take("\\<")) return emit(Kind::WordStart);
        if (take("\\>")) return emit(Kind::WordEnd);
        if (take('.')) return emitSet({}, true);
        if (take('[')) return parseList();
        if (take('(')) return parseGroup();
        if (nextIsOneOf(repetitions)) return fail("?+* follows nothing");
        if (rest_ == "\\") return fail("trailing \\");
        return parseRun();
    }

    Fragment parseGroup() {
        const int group = ++groupsOpened_;
        if (group >= RegexProgram::groupCount) return fail("too many ()");
        const Fragment open = emit(Kind::Open);
        const Fragment inside = parseRegexExpression();
        if (!take(')')) return fail("unmatched ()");
        const Fragment close = emit(Kind::Close);
        node(open).group = node(close).group = group;
        return join(join(open, inside), close);
    }

    Fragment parseList() {
        const bool negated = take('^');
        CharacterSet members;
        std::optional<unsigned char> previous;
        while (!previous || !take(']')) {
            if (rest_.empty()) return fail("unmatched []");
            const bool isRange = previous && rest_.size() > 1 && rest_[1] != ']' && take('-');
            const unsigned char last = takeAny();
            if (isRange && last < *previous) return fail("invalid [] range");
            for (int c = isRange ? *previous + 1 : last; c <= last; ++c) {
                members.add(static_cast<char>(c));
                grow(1);
            }
            previous = last;
        }
        grow(1);
        return emitSet(members, negated);
    }

    /// A repetition takes only the last character of a run, so the run ends before that one.
    Fragment parseRun() {
        std::string text;
        while (!atRunEnd()) {
            const std::string_view before = rest_;
            take('\\');
            const char c = takeAny();
            if (!text.empty() && nextIsOneOf(repetitions)) {
                rest_ = before;
                break;
            }
            text += c;
        }
        grow(static_cast<int>(text.size()) + 1);

        Fragment run = emitSet(CharacterSet(text.front()), false);
        run.isSimple = text.size() == 1;
        node(run).kind = Kind::Exactly;
        node(run).text = std::move(text);
        return run;
    }

    Fragment join(Fragment first, Fragment second) {
        program_.nodes[first.exit].next = second.entry;
        return {first.entry, second.exit, first.consumes || second.consumes};
    }

    Fragment either(Fragment first, Fragment second) {
        const Fragment branch = join(addBranch(first), second);
        const Fragment meeting = add(Kind::Nothing);
        join(first, meeting);
        join(second, meeting);
        return {branch.entry, meeting.exit, first.consumes && second.consumes};
    }

    Fragment repeated(Fragment atom, bool atLeastOnce) {
        grow(atom.isSimple ? stepSize : 4 * stepSize);
        if (atom.isSimple) {
            node(atom).kind = atLeastOnce ? Kind::Plus : Kind::Star;
            node(atom).choice = program_.choiceCount++;
            return {atom.entry, atom.exit, atLeastOnce};
        }
        const Fragment again = addBranch(atom);
        const Fragment loop = join(atom, again);
        return atLeastOnce ? loop : again;
    }

    Fragment addBranch(Fragment preferred) {
        const Fragment branch = add(Kind::Branch);
        node(branch).preferred = preferred.entry;
        node(branch).choice = program_.choiceCount++;
        return branch;
    }

    Fragment emitSet(CharacterSet members, bool negated) {
        if (program_.ignoreCase) members.addOtherCases();
        if (negated) members.invert();
        Fragment one = emit(Kind::AnyOf);
        node(one).set = members;
        one.consumes = one.isSimple = true;
        return one;
    }

    Fragment emit(Kind kind) {
        grow(stepSize);
        return add(kind);
    }

    Fragment add(Kind kind) {
        const int index = static_cast<int>(program_.nodes.size());
        program_.nodes.push_back({kind});
        return {index, index};
    }

    RegexNode& node(Fragment fragment) { return program_.nodes[fragment.entry]; }

    void grow(int size) {
        size_ += size;
        if (size_ >= sizeLimit && error_.empty()) fail("regexp too big");
    }

    Fragment fail(std::string_view error) {
        if (error_.empty()) error_ = error;
        rest_ = {};
        return add(Kind::Nothing);
    }

    bool nextIsOneOf(std::string_view characters) const {
        return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos;
    }

    bool atBranchEnd() const { return rest_.empty() || nextIsOneOf(branchEnds); }

    bool atRunEnd() const {
        return rest_.empty() || nextIsOneOf(runEnds) || rest_ == "\\" || rest_.starts_with("\\<") ||
               rest_.starts_with("\\>");
    }

    char takeAny() { return std::exchange(rest_, rest_.substr(1)).front(); }
    bool take(char c) { return take({&c, 1}); }

    bool take(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    std::string_view rest_;
    std::string_view error_;
    RegexProgram program_;
    int groupsOpened_ = 0;
    int size_ = 1;
};

}  // namespace

RegexCompilation compileRegex(std::string_view pattern, bool ignoreCase) {
    return RegexParser(pattern, ignoreCase).compile();
}

}  // namespace kelm
