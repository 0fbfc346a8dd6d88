/*
 * Checks that number and name each lead back to the entry they came from. The fixed count has to
 * change with the table.
 */
#include "commands/command_table.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(CommandTable, EveryEntryIsFoundByItsNumberAndByItsName) {
    EXPECT_EQ(CommandTable::entries().size(), 303u);
    for (const CommandTableEntry& entry : CommandTable::entries()) {
        // Compares addresses, so two entries sharing a number fail.
        EXPECT_EQ(CommandTable::find(entry.id), &entry) << entry.name;
        EXPECT_EQ(CommandTable::idOfName(entry.name), entry.id) << entry.name;
    }
}

TEST(CommandTable, KnowsNothingElse) {
    for (const int number : {999, 1095, 1304, 2000, 2050}) {
        EXPECT_EQ(CommandTable::nameOf(static_cast<Command>(number)), "") << number;
    }
    // Names are case-sensitive: "filenew" finds nothing.
    for (const char* name : {"", "filenew", "MarkCUAStart"}) {
        EXPECT_EQ(CommandTable::idOfName(name), Command::Unbound) << name;
    }
}

}  // namespace
}  // namespace kelm
