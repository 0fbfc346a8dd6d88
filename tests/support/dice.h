#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace kelm {

/// Chance that a seed makes repeatable.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int below(int limit) { return limit > 0 ? static_cast<int>(engine_() % limit) : 0; }
    int between(int first, int last) { return first + below(last - first + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    auto pick(const auto& items) { return *(std::begin(items) + below(std::ssize(items))); }

    template <typename Item>
    Item pick(std::initializer_list<Item> items) {
        return pick<std::initializer_list<Item>>(items);
    }

    /// One of some items that have a `weight`, each as likely as that says.
    const auto& pickWeighted(const auto& items) {
        int total = 0;
        for (const auto& item : items) {
            total += item.weight;
        }
        auto item = std::begin(items);
        for (int rest = below(total); rest >= item->weight; ++item) {
            rest -= item->weight;
        }
        return *item;
    }

private:
    std::mt19937 engine_;
};

}  // namespace kelm
