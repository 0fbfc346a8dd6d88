/*
 * Makes real WinHelp files for the tests by running the halibut program on a small source text.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/shell_quoting.h"
#include "support/scratch_directory.h"

namespace kelm {

/// Has Halibut write `name`.hlp, and gives its path.
inline std::string writeHelpFile(const ScratchDirectory& directory, const std::string& name,
                                 const std::string& title,
                                 const std::vector<std::string>& keywords) {
    std::string source = "\\title " + title + "\n\n\\C{topic} Topic\n\nText.\n";
    for (const std::string& keyword : keywords) {
        // All keywords index the same single topic. They go in unescaped, so a backslash or brace
        // in one would be read as Halibut markup.
        source += "\n\\i{" + keyword + "}\n";
    }
    const std::string path = directory.path(name + ".hlp");
    const std::string command = "halibut --winhelp=" + quoteForShell(path) + ' ' +
                                quoteForShell(directory.write(name + ".but", source));
    EXPECT_EQ(std::system(command.c_str()), 0);
    return path;
}

}  // namespace kelm
