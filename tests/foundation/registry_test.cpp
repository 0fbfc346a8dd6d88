/*
 * Checks that registry values written through one RegistrationDatabase are read at once through
 * another on the same directory, odd characters and empty names included.
 */
#include "foundation/registry.h"

#include <gtest/gtest.h>

#include "support/scratch_directory.h"

namespace kelm {
namespace {

TEST(Registry, InstancesSeeEachOthersValuesAtOnce) {
    const ScratchDirectory home;
    RegistrationDatabase sender(home.path());
    const RegistrationDatabase receiver(home.path());
    EXPECT_EQ(queryRegistryValue(receiver, "Load", "FileName"), std::nullopt);

    EXPECT_TRUE(setRegistryValue(sender, "Load", "FileName", "/odd\nname "));
    EXPECT_TRUE(setRegistryValue(sender, "Load", "", "own value"));
    EXPECT_EQ(queryRegistryValue(receiver, "Load", "FileName"), "/odd\nname ");
    EXPECT_EQ(queryRegistryValue(receiver, "Load", ""), "own value");

    // This directory does not exist, so the value has nowhere to go and the call must report
    // failure.
    RegistrationDatabase homeless(home.path("missing"));
    EXPECT_FALSE(setRegistryValue(homeless, "Load", "FileLine", "1"));
}

}  // namespace
}  // namespace kelm
