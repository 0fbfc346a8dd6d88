/*
 * Alters character sets in place and walks the node graph of a compiled pattern on behalf of the
 * code that analyses it.
 */
#include "regex/regex_program.h"

#include "platform/system/ascii.h"

namespace kelm {

void CharacterSet::addOtherCases() {
    for (char capital = 'A'; capital <= 'Z'; ++capital) {
        if (contains(capital)) add(lowerCased(capital));
        if (contains(lowerCased(capital))) add(capital);
    }
}

void CharacterSet::invert() {
    for (bool& member : members_) {
        member = !member;
    }
}

void RegexProgram::walk(int first,
                        const std::function<bool(int index, const RegexNode&)>& goesOn) const {
    // These marks end the walk where nodes form a loop and keep a node reached by two ways from
    // being shown twice.
    std::vector<bool> seen(nodes.size());
    std::vector<int> waiting{first};
    while (!waiting.empty()) {
        const int index = waiting.back();
        waiting.pop_back();
        if (seen[index]) continue;
        seen[index] = true;
        const RegexNode& node = nodes[index];
        if (!goesOn(index, node) || node.kind == RegexNode::Kind::End) continue;
        waiting.push_back(node.next);
        // Pushed last and so popped first, which shows the preferred way before the other.
        if (node.kind == RegexNode::Kind::Branch) waiting.push_back(node.preferred);
    }
}

}  // namespace kelm
