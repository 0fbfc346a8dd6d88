#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/dice.h"

namespace kelm {

/// What a random user types. All of it is document bytes.
struct Vocabulary {
    std::span<const std::string_view> words;
    std::vector<std::string> paths;
};

/// Works the keyboard and the mouse blindly, in whichever window will take them. An action is
/// planned first, and then happens event by event between turns of the program's loop.
class RandomUser {
public:
    RandomUser(Dice& dice, Vocabulary vocabulary);
    ~RandomUser();

    /// Whether a menu or a modal dialog waits for an answer.
    bool isAsked() const;

    /// Whether the keys go to the frame.
    bool isAtFrame() const;

    /// Plans an action, and tells what it is.
    std::string plan();

    /// Plans to leave the menu or dialog that waits.
    void planRetreat();

    /// Delivers the next event of the plan. False when there is none.
    bool proceed();

private:
    class Planner;
    std::unique_ptr<Planner> planner_;
};

}  // namespace kelm
