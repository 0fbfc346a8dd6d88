/*
 * Connects libFuzzer to the target linked with it. The initializer writes the target's seeds if a
 * directory is named, and each trial hands its bytes to fuzz(), where FuzzInput gives them out
 * from the front and a failed require() aborts the process.
 */
#include "fuzz_target.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "platform/system/environment.h"
#include "platform/system/paths.h"
#include "platform/system/replace_file.h"

namespace kelm {
namespace {

void writeSeeds(std::string_view directory) {
    int number = 0;
    for (const std::string& seed : fuzzSeeds()) {
        const std::string path = joinPath(directory, "seed-" + std::to_string(++number));
        require(replaceFile(path, seed), "the seeds can be written");
    }
}

}  // namespace

int FuzzInput::takeByte() {
    if (rest_.empty()) return 0;
    // Unsigned, so that a byte of FF gives 255 and not -1.
    const unsigned char byte = rest_.front();
    rest_.remove_prefix(1);
    return byte;
}

std::string_view FuzzInput::takeUntil(char separator) {
    const std::string_view taken = rest_.substr(0, rest_.find(separator));
    // Drops the separator too. Without one, "ab" is taken whole, and 2 + 1 is held to the 2 bytes
    // there are.
    rest_.remove_prefix(std::min(taken.size() + 1, rest_.size()));
    return taken;
}

void require(bool holds, std::string_view claim) {
    if (holds) return;
    std::cerr << "It is not true that " << claim << '\n';
    std::abort();
}

}  // namespace kelm

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string directory = kelm::environmentVariable("KELM_FUZZ_SEEDS");
    if (!directory.empty()) kelm::writeSeeds(directory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelm::fuzz(kelm::FuzzInput({reinterpret_cast<const char*>(data), size}));
    return 0;
}

/// The host's font libraries keep what they allocate until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
