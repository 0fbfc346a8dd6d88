/*
 * Derives from the node graph what lets a search skip work: whether the pattern is tied to the
 * start, a text it cannot match without, and the sieve.
 */
#include "regex/regex_shortcuts.h"

namespace kelm {
namespace {

using Kind = RegexNode::Kind;

// Refuses to go on from the avoided node. If End still turns up, some way leads round that node
// and its text is not required.
bool canMatchWithout(const RegexProgram& program, const RegexNode& avoided) {
    bool reachesEnd = false;
    program.walk(program.start, [&](int, const RegexNode& node) {
        reachesEnd |= node.kind == Kind::End;
        return &node != &avoided;
    });
    return reachesEnd;
}

std::string mustTextOf(const RegexProgram& program) {
    std::string longest;
    for (const RegexNode& node : program.nodes) {
        // The length test spares shorter texts a walk. With >=, the later of two required texts of
        // equal length wins.
        const bool longer = node.kind == Kind::Exactly && node.text.size() >= longest.size();
        if (longer && !canMatchWithout(program, node)) longest = node.text;
    }
    return longest;
}

}  // namespace

void findShortcuts(RegexProgram& program) {
    program.anchored = program.nodes[program.start].kind == Kind::LineStart;
    program.mustText = mustTextOf(program);
    program.sieve = RegexSieve(program);
}

}  // namespace kelm
