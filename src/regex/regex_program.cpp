#include "regex/regex_program.h"

#include "platform/system/ascii.h"

namespace kelm {

void CharacterSet::add(const CharacterSet& other) {
    for (std::size_t i = 0; i < members_.size(); ++i)
        members_[i] |= other.members_[i];
}

void CharacterSet::addOtherCases() {
    for (char capital = 'A'; capital <= 'Z'; ++capital) {
        if (contains(capital)) add(lowerCased(capital));
        if (contains(lowerCased(capital))) add(capital);
    }
}

void CharacterSet::invert() {
    for (bool& member : members_)
        member = !member;
}

}  // namespace kelm
