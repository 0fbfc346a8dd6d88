#include "regex/regex_shortcuts.h"

namespace kelm {
namespace {

using Kind = RegexNode::Kind;

/// Shows the visitor every node that the start leads to, going on only from those it accepts.
void walk(const RegexProgram& program, const auto& goesOn) {
    std::vector<bool> seen(program.nodes.size());
    std::vector<int> waiting{program.start};
    while (!waiting.empty()) {
        const int index = waiting.back();
        waiting.pop_back();
        if (seen[index]) continue;
        seen[index] = true;
        const RegexNode& node = program.nodes[index];
        if (!goesOn(node) || node.kind == Kind::End) continue;
        waiting.push_back(node.next);
        if (node.kind == Kind::Branch) waiting.push_back(node.preferred);
    }
}

CharacterSet firstCharsOf(const RegexProgram& program) {
    CharacterSet first;
    walk(program, [&](const RegexNode& node) {
        first.add(node.set);
        if (node.kind == Kind::End) {
            CharacterSet all;
            all.invert();
            first.add(all);
        }
        return node.kind != Kind::Exactly && node.kind != Kind::AnyOf && node.kind != Kind::Plus &&
               node.kind != Kind::LineEnd;
    });
    return first;
}

bool canMatchWithout(const RegexProgram& program, const RegexNode& avoided) {
    bool reachesEnd = false;
    walk(program, [&](const RegexNode& node) {
        reachesEnd |= node.kind == Kind::End;
        return &node != &avoided;
    });
    return reachesEnd;
}

std::string longestRequiredText(const RegexProgram& program) {
    std::string longest;
    for (const RegexNode& node : program.nodes) {
        if (node.kind == Kind::Exactly && node.text.size() > longest.size() &&
            !canMatchWithout(program, node)) {
            longest = node.text;
        }
    }
    return longest;
}

}  // namespace

void findShortcuts(RegexProgram& program) {
    program.anchored = program.nodes[program.start].kind == Kind::LineStart;
    program.firstChars = firstCharsOf(program);
    program.mustText = longestRequiredText(program);
}

}  // namespace kelm
