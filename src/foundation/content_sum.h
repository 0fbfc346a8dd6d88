#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelm {

/// A cheap checksum of a file's bytes, the same however they come in pieces. It tells whether a
/// file whose size and modification time are those recorded still holds the bytes that were
/// loaded or saved, when only its change time moved: a new mode or link leaves the bytes alone.
class ContentSum {
public:
    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    static constexpr std::size_t laneCount = 4;
    static constexpr std::size_t wordSize = sizeof(std::uint64_t);
    static constexpr std::size_t stripeSize = laneCount * wordSize;

    void addStripe(const char* bytes);

    std::array<std::uint64_t, laneCount> lanes_{};
    std::array<char, stripeSize> pending_{};
    std::size_t pendingCount_ = 0;
};

}  // namespace kelm
