/*
 * Tests how command line arguments become the files to open, and when they amount to a single file
 * that can be handed over. Both work on real files in a scratch directory.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "platform/system/file_system.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

class CommandLineTest : public testing::Test {
protected:
    CommandLineTest() {
        // "-l3", "-q" and "what?.c" exist as files, so that names which look like options or
        // wildcards can be tested.
        for (const char* name : {"sub/a.txt", "sub/B.TXT", "sub/c.c", "-l3", "-q", "what?.c"}) {
            directory_.write(name, "");
        }
        changeDirectory(directory_.path());
    }

    ScratchDirectory directory_;
};

TEST_F(CommandLineTest, NamesTheFilesToOpen) {
    // The last line option counts for all plainly named files, even those before it, but not for
    // wildcard matches. Those ignore case and come in byte order, "B" before "a". An existing file
    // wins over an option of the same spelling.
    const std::pair<CommandLine, std::vector<FileAtLine>> cases[] = {
        {{"-l25", "one.txt", "/L 7", "two.txt"}, {{"one.txt", 7}, {"two.txt", 7}}},
        {{"-l9", "sub/*.txt", "none*"}, {{"sub/B.TXT"}, {"sub/a.txt"}}},
        {{"-x", "-s", "", "a.c"}, {{"a.c"}}},
        {{"/srv/l10n/a.c", "my-l2.c", "-l2.c"}, {{"/srv/l10n/a.c"}, {"my-l2.c"}, {"-l2.c"}}},
        {{"-l3", "-q", "what?.c"}, {{"-l3"}, {"-q"}, {"what?.c"}}},
    };
    for (const auto& [arguments, files] : cases) {
        EXPECT_EQ(commandLineFiles(arguments), files) << testing::PrintToString(arguments);
    }
}

TEST_F(CommandLineTest, HandsOverOneFileOnly) {
    const std::pair<CommandLine, std::optional<FileAtLine>> cases[] = {
        {{"a.c"}, FileAtLine{"a.c"}},
        {{"-S"}, FileAtLine{""}},
        {{"/srv/a.c"}, FileAtLine{"/srv/a.c"}},
        {{"what?.c"}, FileAtLine{"what?.c"}},
        {{"-l25", "a.c"}, FileAtLine{"a.c", 25}},
        // A wildcard is the files that it names.
        {{"*.c"}, FileAtLine{"what?.c"}},
        {{"sub/*.C"}, FileAtLine{"sub/c.c"}},
        {{"-l25", "sub/*.c"}, FileAtLine{"sub/c.c"}},
        {{"a.c", "none*"}, FileAtLine{"a.c"}},
        {{"sub/*.txt"}, std::nullopt},
        {{"none*"}, std::nullopt},
        {{"-s", "sub/*.c"}, std::nullopt},
        {{}, std::nullopt},
        {{"-l", "a.c"}, std::nullopt},
        {{"-s", "a.c"}, std::nullopt},
        {{"/lib/l10n.c", "a.c"}, std::nullopt},
        {{"-l", "25", "a.c"}, std::nullopt},
    };
    for (const auto& [arguments, file] : cases) {
        EXPECT_EQ(chooseHandOverFile(arguments), file) << testing::PrintToString(arguments);
    }
}

}  // namespace
}  // namespace kelm
