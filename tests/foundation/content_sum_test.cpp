/*
 * Checks that ContentSum depends on the bytes and their number, but not on how they are divided
 * among calls of add().
 */
#include "foundation/content_sum.h"

#include <gtest/gtest.h>

#include <string>

namespace kelm {
namespace {

std::uint64_t sumInPieces(std::string_view bytes, std::size_t pieceSize) {
    ContentSum sum;
    // remove_prefix must not go past the end, hence the minimum; substr shortens the last piece
    // itself. 1000 bytes in pieces of 33 make 30 full ones and one of 10. Empty input never calls
    // add().
    for (; !bytes.empty(); bytes.remove_prefix(std::min(pieceSize, bytes.size()))) {
        sum.add(bytes.substr(0, pieceSize));
    }
    return sum.value();
}

std::string sampleBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t index = 0; index < size; ++index) {
        // The second term shifts the pattern, so that it does not repeat every 256 bytes.
        bytes[index] = static_cast<char>(index * 131 + index / 7);
    }
    return bytes;
}

// A file is read in blocks of one size and written in blocks of another.
TEST(ContentSum, IsTheSameHoweverTheBytesComeInPieces) {
    const std::string bytes = sampleBytes(1000);
    const std::uint64_t whole = sumInPieces(bytes, bytes.size());
    for (const std::size_t pieceSize : {1, 3, 7, 8, 31, 32, 33, 500}) {
        EXPECT_EQ(sumInPieces(bytes, pieceSize), whole) << pieceSize;
    }
}

TEST(ContentSum, TellsAnyChangedByteAndAnyOtherLength) {
    const std::string bytes = sampleBytes(100);
    const std::uint64_t original = sumInPieces(bytes, 13);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        std::string changed = bytes;
        changed[index] ^= 0x40;
        EXPECT_NE(sumInPieces(changed, 13), original) << index;
    }
    for (const std::size_t length : {0, 1, 32, 99}) {
        EXPECT_NE(sumInPieces(bytes.substr(0, length), 13), original) << length;
    }
    // A single zero byte must still count, through the length.
    EXPECT_NE(sumInPieces(std::string(1, '\0'), 1), sumInPieces("", 1));
}

}  // namespace
}  // namespace kelm
