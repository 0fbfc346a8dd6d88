#include "foundation/content_sum.h"

#include <algorithm>
#include <cstring>

namespace kelm {
namespace {

/// Odd, so that the multiplication loses nothing: a single changed word always changes the sum.
constexpr std::uint64_t multiplier = 0x9e3779b97f4a7c15;
constexpr int foldShift = 29;

std::uint64_t mixed(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * multiplier;
    return state ^ (state >> foldShift);
}

std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

/// Lanes that do not wait for one another keep the reading of a large file about as fast as it
/// was without the sum.
void ContentSum::add(std::string_view bytes) {
    if (pendingCount_ > 0) {
        const std::size_t taken = std::min(stripeSize - pendingCount_, bytes.size());
        std::copy_n(bytes.data(), taken, pending_.data() + pendingCount_);
        pendingCount_ += taken;
        bytes.remove_prefix(taken);
        if (pendingCount_ < stripeSize) return;
        addStripe(pending_.data());
        pendingCount_ = 0;
    }
    for (; bytes.size() >= stripeSize; bytes.remove_prefix(stripeSize)) {
        addStripe(bytes.data());
    }
    std::copy(bytes.begin(), bytes.end(), pending_.data());
    pendingCount_ = bytes.size();
}

std::uint64_t ContentSum::value() const {
    std::uint64_t sum = lanes_[0];
    for (std::size_t lane = 1; lane < laneCount; ++lane) {
        sum = mixed(sum, lanes_[lane]);
    }
    std::array<char, stripeSize> last{};
    std::copy_n(pending_.data(), pendingCount_, last.data());
    for (std::size_t offset = 0; offset < stripeSize; offset += wordSize) {
        sum = mixed(sum, wordAt(last.data() + offset));
    }
    return mixed(sum, pendingCount_);
}

void ContentSum::addStripe(const char* bytes) {
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        lanes_[lane] = mixed(lanes_[lane], wordAt(bytes + lane * wordSize));
    }
}

}  // namespace kelm
