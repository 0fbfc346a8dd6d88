#include "regex/regex_shortcuts.h"

#include <algorithm>
#include <functional>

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
        return !node.needsMember() && node.kind != Kind::LineEnd;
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

std::vector<std::string> requiredTextsOf(const RegexProgram& program) {
    constexpr std::size_t worthChecking = 3;
    std::vector<std::string> texts;
    for (const RegexNode& node : program.nodes) {
        if (node.kind == Kind::Exactly && !canMatchWithout(program, node)) {
            texts.push_back(node.text);
        }
    }
    std::ranges::sort(texts, std::greater(), &std::string::size);
    texts.resize(std::min(texts.size(), worthChecking));
    return texts;
}

}  // namespace

void findShortcuts(RegexProgram& program) {
    program.anchored = program.nodes[program.start].kind == Kind::LineStart;
    program.firstChars = firstCharsOf(program);
    program.mustTexts = requiredTextsOf(program);
}

}  // namespace kelm
