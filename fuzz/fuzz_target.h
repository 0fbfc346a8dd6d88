#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelm {

/// The bytes of one trial. Its first few make the target's choices.
class FuzzInput {
public:
    explicit FuzzInput(std::string_view bytes) : rest_(bytes) {}

    /// 0 once the input has run out.
    int takeByte();

    /// What precedes the next separator, or all that is left.
    std::string_view takeUntil(char separator);

    template <typename Choices>
    const auto& takeOneOf(const Choices& choices) {
        return choices[takeByte() % std::size(choices)];
    }

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

/// Ends the run, as a finding, unless the claim holds.
void require(bool holds, std::string_view claim);

/// Every target defines these two: one trial, and a few sound inputs to start from.
void fuzz(FuzzInput input);
std::vector<std::string> fuzzSeeds();

}  // namespace kelm
