#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/configuration.h"
#include "foundation/reporter.h"
#include "platform/help/help_viewer.h"

namespace kelm {

/// A help file that has the keyword.
struct HelpHit {
    std::string helpFile;
    std::string title;
};

enum class HelpSearchResult { OneHit, SeveralHits, NoHit, NoIndex };

/// Looks a keyword up in the indexes of all installed help files, and keeps it and its hits until
/// the next search.
class HelpIndexSearch {
public:
    static constexpr int maxHits = 20;
    static constexpr int maxKeywordLength = 79;

    HelpIndexSearch(const Configuration& configuration, Reporter& reporter)
        : configuration_(configuration), reporter_(reporter) {}

    /// Finds the files with a keyword that begins so, in any case, and reports when there is none.
    /// A single hit is chosen. An index whose help file has gone is deleted.
    HelpSearchResult search(std::string_view keyword);

    const std::string& keyword() const { return keyword_; }
    const std::vector<HelpHit>& hits() const { return hits_; }

    void choose(int hit) { chosenHit_ = hit; }
    std::optional<std::string> chosenHelpFile() const;

    /// Shows the keyword in the chosen help file, if there is one.
    void showTopic(HelpViewer& viewer) const;

private:
    void searchIndexFile(const std::string& path);

    const Configuration& configuration_;
    Reporter& reporter_;
    std::string keyword_;
    std::vector<HelpHit> hits_;
    std::optional<int> chosenHit_;
};

}  // namespace kelm
