#include "regex/regex_matcher.h"

#include "platform/system/ascii.h"

namespace kelm {
namespace {

using Kind = RegexNode::Kind;

bool mayHoldMatch(const RegexProgram& program, std::string_view text) {
    // Ignoring case here can only let too much through, and is the quicker search.
    return findTextNoCase(text, program.mustText) && program.sieve.mayMatchIn(text);
}

}  // namespace

bool RegexMatcher::executeRegex(const RegexProgram& program, std::string_view subject, int from) {
    program_ = &program;
    subject_ = subject;
    if (from < 0 || from > length()) return false;
    visited_.clear();
    if (program.anchored) return from == 0 && tryRegexAt(0);
    if (!mayHoldMatch(program, subject.substr(from))) return false;

    for (int start = from; start < std::ssize(subject); ++start) {
        if (program.sieve.mayBeginWith(subject[start]) && tryRegexAt(start)) return true;
    }
    return tryRegexAt(length());
}

bool RegexMatcher::tryRegexAt(int start) {
    node_ = program_->start;
    position_ = start;
    retreats_.clear();
    if (!matchRegexNodes()) return false;
    recordGroups(start);
    return true;
}

bool RegexMatcher::matchRegexNodes() {
    for (;;) {
        const RegexNode& node = program_->nodes[node_];
        if (node.kind == Kind::End) return true;
        node_ = node.next;
        if (!matchNode(node) && !retreat()) return false;
    }
}

bool RegexMatcher::matchNode(const RegexNode& node) {
    switch (node.kind) {
        case Kind::End:
        case Kind::Nothing: return true;
        case Kind::LineStart: return position_ == 0;
        case Kind::LineEnd: return position_ == length();
        case Kind::WordStart: return isWordAt(position_) && !isWordAt(position_ - 1);
        case Kind::WordEnd: return !isWordAt(position_);
        case Kind::Exactly: return matchText(node);
        case Kind::AnyOf: return isMemberAt(node, position_++);
        case Kind::Star: return matchRepeats(node);
        case Kind::Plus: return isMemberAt(node, position_++) && matchRepeats(node);
        case Kind::Branch:
            if (!isFirstVisit(node, position_)) return false;
            retreats_.push_back({&node, position_, position_});
            node_ = node.preferred;
            return true;
        case Kind::Open:
        case Kind::Close: retreats_.push_back({&node, position_, position_ - 1}); return true;
    }
    return false;
}

bool RegexMatcher::matchText(const RegexNode& node) {
    if (!isMemberAt(node, position_)) return false;
    const std::string_view ahead = subject_.substr(position_, node.text.size());
    position_ += static_cast<int>(ahead.size());
    return program_->ignoreCase ? equalsNoCase(ahead, node.text) : ahead == node.text;
}

/// Where the repetition has stood before, everything from there on has failed already.
bool RegexMatcher::matchRepeats(const RegexNode& node) {
    if (!isFirstVisit(node, position_)) return false;
    const int first = position_;
    while (isMemberAt(node, position_) && isFirstVisit(node, position_ + 1)) {
        ++position_;
    }
    retreats_.push_back({&node, first, position_ - 1});
    return true;
}

bool RegexMatcher::retreat() {
    for (; !retreats_.empty(); retreats_.pop_back()) {
        Retreat& latest = retreats_.back();
        if (const RegexNode& next = program_->nodes[latest.node->next]; next.needsMember()) {
            while (latest.last >= latest.first && !isMemberAt(next, latest.last)) {
                --latest.last;
            }
        }
        if (latest.last >= latest.first) {
            node_ = latest.node->next;
            position_ = latest.last--;
            return true;
        }
    }
    return false;
}

bool RegexMatcher::isFirstVisit(const RegexNode& node, int position) {
    const std::size_t positions = subject_.size() + 1;
    if (visited_.empty()) visited_.assign(program_->choiceCount * positions, false);
    auto visited = visited_[node.choice * positions + position];
    if (visited) return false;
    visited = true;
    return true;
}

bool RegexMatcher::isWordAt(int position) const {
    if (position < 0 || position >= length()) return false;
    const char c = subject_[position];
    return isLetter(c) || isDigit(c) || c == '_';
}

bool RegexMatcher::isMemberAt(const RegexNode& node, int position) const {
    return position < length() && node.set.contains(subject_[position]);
}

void RegexMatcher::recordGroups(int start) {
    groups_ = {Span{start, position_}};
    for (const Retreat& passed : retreats_) {
        auto& group = groups_[passed.node->group];
        if (passed.node->kind == Kind::Open) group = Span{passed.first, passed.first};
        if (passed.node->kind == Kind::Close) group->end = passed.first;
    }
}

}  // namespace kelm
