// Indexes any bytes as a help file, or searches them as an index, as the first byte says.

#include <cstdlib>

#include "foundation/configuration.h"
#include "fuzz_target.h"
#include "help/help_index.h"
#include "help/help_index_search.h"
#include "platform/system/file_system.h"
#include "platform/system/replace_file.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

// The values are the first byte of an input: 1 means an index, and any other byte a help file.
enum Subject : char { HelpFile, Index };

constexpr std::string_view manual = R"(\title A manual

\C{one} One

\i{alpha} and \i{beta}

\C{two} Two

\i{alpha} and \i{gamma}
)";

// Members are initialised in the order they are declared, and `indexPath` needs both the
// configuration and `helpPath`, so the order must stay.
struct Home : ScratchDirectory {
    Configuration configuration{path()};
    std::string helpPath = write("a.hlp", "");
    std::string indexPath = helpIndexPath(configuration, helpPath);
};

Home& home() {
    static Home home;
    return home;
}

}  // namespace

void fuzz(FuzzInput input) {
    // The home outlives a trial, so an index left by the one before would upset the check of
    // whether this one made any.
    removeFile(home().indexPath);
    if (input.takeByte() == Index) {
        require(createFreshFile(home().indexPath, input.rest()), "the index can be written");
    } else {
        const auto result = buildHelpIndex(home().write("a.hlp", input.rest()), home().indexPath);
        // Fails both ways: on success without an index, and on failure that leaves one behind.
        require(fileExists(home().indexPath) == (result == HelpIndexResult::Done),
                "exactly the sound files get an index");
    }
    RecordingReporter reporter;
    HelpIndexSearch search(home().configuration, reporter);
    search.search("al");
    search.chosenHelpFile();
}

std::vector<std::string> fuzzSeeds() {
    home().write("a.but", manual);
    // The command names its files without a path, so it must run in the directory of the manual.
    changeDirectory(home().path());
    require(std::system("halibut --winhelp=a.hlp a.but") == 0, "Halibut makes a help file");
    return {char{HelpFile} + home().read("a.hlp"),
            char{Index} + std::string("2\r\n/dev/null\r\nA manual\r\nalpha\r\nbeta\r\n")};
}

}  // namespace kelm
