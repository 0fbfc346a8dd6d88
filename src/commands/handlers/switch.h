#pragma once

namespace kelm {

/// Which of its three commands is working an option.
enum class Switch { Set, Reset, Toggle };

constexpr bool switched(Switch how, bool state) {
    return how == Switch::Toggle ? !state : how == Switch::Set;
}

}  // namespace kelm
