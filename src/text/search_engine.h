#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/line_matcher.h"
#include "text/search_settings.h"
#include "text/search_view.h"

namespace kelm {

class IniFile;
class Reporter;

struct ReplaceResult {
    int count = 0;

    /// The document is read-only, a replacement did not fit its line or memory ran out, and nothing
    /// was replaced. The user has been told, and a report of the count would hide that.
    bool refused = false;
};

/// Finds and replaces, from the cursor on, in whichever view it is given. It reads its settings
/// when built and writes them when destroyed. Results are for the caller to report.
class SearchEngine {
public:
    SearchEngine(IniFile& iniFile, Reporter& reporter);
    ~SearchEngine();
    SearchEngine(const SearchEngine&) = delete;
    SearchEngine& operator=(const SearchEngine&) = delete;

    /// Also before the end, where the end runs no destructors.
    void writeSettings() const;

    SearchSettings& settings() { return settings_; }
    const std::string& findText() const { return settings_.findText; }
    const std::string& replaceText() const { return settings_.replaceText; }
    void setFindText(std::string_view text);
    void setReplaceText(std::string_view text);

    /// A dialog has the settings put aside when it opens, and put back when it is cancelled.
    void giveDialogValues() { savedCopy_ = settings_; }
    void takeDialogValues() { settings_ = savedCopy_; }

    /// Marks the next match and puts the cursor at its start.
    bool find(SearchView& view, bool refresh = true);

    /// Replaces the match that is still marked, or else the next one; with `replaceAll`, every one
    /// from there on, or none. All of it is one undo step.
    ReplaceResult replace(SearchView& view, bool refresh = true);

private:
    /// A match, and the only document in which it means anything.
    struct Found {
        const Document* document;
        int line;
        Match match;
    };

    std::optional<Found> matchStillThere(const Document& document, LineMatcher& matcher) const;
    std::optional<Found> matchCurrent(const Document& document, LineMatcher& matcher) const;
    int forwardStart(const Document& document, LineMatcher& matcher) const;
    std::optional<Found> searchForward(const Document& document, LineMatcher& matcher) const;
    std::optional<Found> searchBackward(const Document& document, LineMatcher& matcher) const;
    bool showNextMatch(SearchView& view, LineMatcher& matcher);
    ReplaceResult replaceOne(SearchView& view, LineMatcher& matcher);
    ReplaceResult replaceAll(Document& document, LineMatcher& matcher);

    IniFile& iniFile_;
    Reporter& reporter_;
    SearchSettings settings_;
    SearchSettings savedCopy_;
    std::optional<Found> lastFound_;
};

}  // namespace kelm
