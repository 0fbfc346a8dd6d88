#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// Users write a command as it would work on a file called SAMPLE; it is kept with "%s" in the
/// place of that name.
struct SampleCommand {
    static constexpr std::string_view sampleWord = "SAMPLE";

    /// None when the text names no sample file.
    static std::optional<SampleCommand> fromSample(std::string_view text);

    /// The first extension from SAMPLE on, without its full stop. It may be that of a later word.
    static std::string extensionIn(std::string_view text);

    /// The command as the user sees it, with the sample name in capitals.
    std::string text() const;

    std::string command;
    std::string sampleName;
};

/// The stored command as a command line that works on that file.
std::string commandForFile(std::string_view command, std::string_view file);

}  // namespace kelm
