// KELM_STORM_SEED=100 KELM_STORM_STEPS=250000 build-sanitize/storm_tests
//
// The steps are taken in rounds, each with the next seed, a new home and a process of its own. So
// the seed of a round that has failed repeats it, as far as the editor's timers allow.

#include "storm/storm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/system/environment.h"
#include "storm/confinement.h"
#include "support/scratch_directory.h"
#include "support/setting.h"

namespace kelm {
namespace {

constexpr int stepsPerRound = 5000;

/// Leaves by `exit`, which has the sanitizer look for leaks.
[[noreturn]] void runRound(const ScratchDirectory& scratch, int seed, int steps) {
    std::ofstream log(scratch.path("steps.log"));
    const std::string root = scratch.path("root");
    makeDirectory(root);
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        setEnvironmentVariable(variable, root);
    }
    if (!confineTo(root)) std::abort();
    Storm(root, seed, log).run(steps);
    std::exit(EXIT_SUCCESS);
}

std::string keep(const ScratchDirectory& scratch, int seed) {
    const std::string kept = scratch.path() + "-seed-" + std::to_string(seed);
    std::filesystem::rename(scratch.path(), kept);
    return kept;
}

struct StormTest : testing::Test {
    void SetUp() override {
        if (!canConfine()) GTEST_SKIP() << "Random input is not safe on a kernel without Landlock";
    }
};

TEST_F(StormTest, NothingGetsOutOfTheConfinement) {
    const ScratchDirectory inside;
    const ScratchDirectory outside;
    const std::string file = outside.write("file", "text");
    const auto tryToEscape = [&] {
        const bool held = confineTo(inside.path()) && std::ofstream(inside.path("new")) &&
                          !std::ofstream(outside.path("new")) && !std::ofstream(file) &&
                          !readFile(file) && !removeFile(file) && std::system("true") != 0;
        std::_Exit(held ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(tryToEscape(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(StormTest, TheEditorWeathersRandomInput) {
    int seed = setting("KELM_STORM_SEED", 1);
    for (int left = setting("KELM_STORM_STEPS", stepsPerRound); left > 0; left -= stepsPerRound) {
        const ScratchDirectory scratch;
        EXPECT_EXIT(runRound(scratch, seed, std::min(left, stepsPerRound)),
                    testing::ExitedWithCode(EXIT_SUCCESS), "")
            << "Its steps and files are in " << keep(scratch, seed);
        ++seed;
    }
}

}  // namespace
}  // namespace kelm
