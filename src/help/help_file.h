#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelm {

enum class HelpIndexResult {
    Done,
    HelpFileNotOpened,
    IndexNotWritten,
    UnknownFormat,
    NoKeywords,
    BadDirectoryEntry,
};

/// What an index needs of a WinHelp file. It is complete only when the result is `Done`.
struct HelpFileSummary {
    HelpIndexResult result = HelpIndexResult::Done;
    std::vector<std::string> titles;
    std::vector<std::string> keywords;
};

/// The bytes may be anything: no number in them is trusted.
HelpFileSummary readHelpFile(std::string_view bytes);

}  // namespace kelm
