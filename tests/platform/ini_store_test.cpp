/*
 * Checks that the settings store edits a file line by line, leaving the rest of the text alone.
 * Writes collect in the store until a flush, or until its destruction, as the temporaries below
 * rely on.
 */
#include "platform/system/ini_store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/system/file_system.h"
#include "support/file_size_limit.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

struct IniStoreTest : testing::Test {
    ScratchDirectory scratch;
    std::string path = scratch.path("a.ini");
};

TEST_F(IniStoreTest, KeepsAHandEditedFileAsItWas) {
    scratch.write(
        "a.ini",
        "; mine\r\n[ one ]\r\n;Size=1\r\n SIZE = 2\r\nOdd = 'x y' \r\n\r\n; next\r\n[Two]");
    IniStore store(path);
    EXPECT_EQ(store.read("One", "size"), "2");
    EXPECT_EQ(store.read("One", "Odd"), "x y");
    EXPECT_EQ(store.read("Two", "Size"), std::nullopt);

    // Only the text after the equals sign is replaced, so the key keeps its spelling. Odd already
    // has that value, so its quotes and trailing blank stay. New goes in before the blank line
    // that ends the section.
    store.write("One", "Size", "3");
    store.write("One", "Odd", "x y");
    store.write("One", "New", "4");
    store.write("Three", "Key", "");
    ASSERT_TRUE(store.flush());

    EXPECT_EQ(scratch.read("a.ini"),
              "; mine\r\n[ one ]\r\n;Size=1\r\n SIZE =3\r\nOdd = 'x y' \r\nNew=4\r\n\r\n; next\r\n"
              "[Two]\r\n\r\n[Three]\r\nKey=\r\n");
}

TEST_F(IniStoreTest, AnyValueReadsBackAndStaysOnItsLine) {
    for (const char* value : {" padded\t", "\"quoted\"", "'quoted'", "\"", "\"\"", "a=b;c", "\\n",
                              "$\"a\\nb\"", "x\\n\r\n[Evil]\nKey=1", "end\r", ""}) {
        IniStore(path).write("S", "Key", value);
        EXPECT_EQ(IniStore(path).read("S", "Key"), value);
        // Two line ends, one for the section and one for the key, show that no value spilled over.
        EXPECT_EQ(std::ranges::count(scratch.read("a.ini"), '\n'), 2) << value;
    }
    // A section or key name that would break the syntax is not written at all.
    IniStore(path).write("S]\n[Evil", "Key", "1");
    IniStore(path).write("S", "A=1\nB", "1");
    EXPECT_EQ(scratch.read("a.ini"), "[S]\nKey=\n");
}

TEST_F(IniStoreTest, MergesItsChangesWithThoseOfOthers) {
    scratch.write("a.ini", "[S]\nA=1\nB=1\n");
    IniStore store(path);
    scratch.write("a.ini", "[S]\nA=by hand\nB=1\nC=1");
    const auto before = fileStatus(path);

    // The store read A as 1 before the edit by hand, so this is no change and the file is not
    // touched.
    store.write("S", "A", "1");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(fileStatus(path), before);

    store.write("S", "B", "2");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(scratch.read("a.ini"), "[S]\nA=by hand\nB=2\nC=1\n");
}

TEST_F(IniStoreTest, ChangesOutliveAFailedWrite) {
    IniStore store(path);
    store.write("S", "A", "1");
    // The limit is a temporary that lasts until the whole expression ends, so it covers the flush
    // and is gone before the next one.
    EXPECT_FALSE((FileSizeLimit(4), store.flush()));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(scratch.read("a.ini"), "[S]\nA=1\n");
}

}  // namespace
}  // namespace kelm
