/*
 * Searches the installed indexes one after another and gathers at most one hit for each. The lines
 * of an index are read strictly in order: count, path, title, then keywords up to the first match.
 * The hits and the choice among them stay in the object, where `showTopic` uses them together with
 * the keyword.
 */
#include "help/help_index_search.h"

#include "foundation/ascii.h"
#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "foundation/text_file_reader.h"
#include "help/help_index.h"
#include "platform/system/file_system.h"

namespace kelm {

HelpSearchResult HelpIndexSearch::search(std::string_view keyword) {
    const BusyCursor busy;
    keyword_ = keyword;
    hits_.clear();
    chosenHit_.reset();

    const std::vector<std::string> indexes = installedHelpIndexes(configuration_);
    for (const std::string& path : indexes) {
        searchIndexFile(path);
    }

    if (indexes.empty()) {
        reporter_.refuse(message(Text::NoHelpFiles));
        return HelpSearchResult::NoIndex;
    }
    if (hits_.empty()) {
        reporter_.refuse(message(Text::TopicNotFound, keyword_));
        return HelpSearchResult::NoHit;
    }
    if (hits_.size() > 1) return HelpSearchResult::SeveralHits;
    choose(0);
    return HelpSearchResult::OneHit;
}

void HelpIndexSearch::searchIndexFile(const std::string& path) {
    TextFileReader index(path);
    if (!index.open()) return;
    index.readLine();  // The number of keywords.
    // Copied, because the view is valid only until the next line is read.
    const std::string helpFile(index.readLine().value_or(""));
    const std::string title(index.readLine().value_or(""));

    if (!fileExists(helpFile)) {
        // After a failed read the path may be empty and look like that of a missing file. The
        // index is deleted only when it was really read.
        if (!index.readFailed()) removeFile(path);
        return;
    }
    // Comes after the test above, so that outdated indexes are still deleted when the list of hits
    // is full.
    if (std::ssize(hits_) == maxHits) return;
    while (const auto keyword = index.readLine()) {
        if (startsWithNoCase(*keyword, keyword_)) {
            hits_.push_back({helpFile, title});
            return;
        }
    }
}

std::optional<std::string> HelpIndexSearch::chosenHelpFile() const {
    if (!chosenHit_) return std::nullopt;
    return hits_[*chosenHit_].helpFile;
}

void HelpIndexSearch::showTopic(HelpViewer& viewer) const {
    if (const auto helpFile = chosenHelpFile()) viewer.showKeyword(*helpFile, keyword_);
}

}  // namespace kelm
