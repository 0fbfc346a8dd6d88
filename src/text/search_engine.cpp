/*
 * Finds and replaces through a view, and keeps the search settings in the ini file from one run to
 * the next. Each command builds a LineMatcher from the present settings and walks the lines from
 * the cursor in the chosen direction. `lastFound_` ties one command to the next: a find stores its
 * match there, and later commands check it against the present text before they step over it or
 * replace it. Replacing all joins the matches of a line into one edit and puts all the lines into
 * one all-or-nothing step.
 */
#include "text/search_engine.h"

#include <algorithm>

#include "foundation/ini_file.h"
#include "foundation/message_buffer.h"
#include "foundation/reporter.h"
#include "text/document.h"

namespace kelm {
namespace {

constexpr std::string_view section = "Searching";

// Ties an ini key to the field that it fills, so that reading and writing walk the same tables and
// a new setting needs just one entry.
template <typename Value>
struct Setting {
    std::string_view key;
    Value SearchSettings::*field;
};

constexpr Setting<std::string> texts[] = {
    {"FindText", &SearchSettings::findText},
    {"ReplaceText", &SearchSettings::replaceText},
};

constexpr Setting<bool> flags[] = {
    {"Forward", &SearchSettings::forward},       {"CaseCheck", &SearchSettings::caseCheck},
    {"WholeWord", &SearchSettings::wholeWord},   {"ReplaceAll", &SearchSettings::replaceAll},
    {"RegExpress", &SearchSettings::regExpress},
};

/// An index before which every match of a line begins.
constexpr int pastAnyMatch = TextLine::maxLength + 1;

/// An empty match is shown one column wide.
MarkRange blockOf(const Document& document, int number, Match match) {
    const TextLine& line = document.lineAt(number);
    const int start = line.columnOfIndex(match.offset);
    return {{start, number}, {std::max(line.columnOfIndex(match.end()), start + 1), number}};
}

/// The stretch of a line from its first match to the end of its last, with the matches replaced
/// in one go, so that no replacement is searched again.
struct Replacement {
    int start;
    int count;
    std::string text;
};

// Needs at least one match, in order and without overlap. With the digits of "a1b2c" matched and
// "#" to replace them, it gives start 1, count 3 and the text "#b#".
Replacement replacementIn(std::string_view line, const std::vector<Match>& matches,
                          const LineMatcher& matcher) {
    const int start = matches.front().offset;
    std::string text;
    int done = start;
    for (const Match match : matches) {
        text.append(line.substr(done, match.offset - done)) += matcher.replacementFor(line, match);
        done = match.end();
    }
    return {start, done - start, std::move(text)};
}

}  // namespace

SearchEngine::SearchEngine(IniFile& iniFile, Reporter& reporter)
    : iniFile_(iniFile), reporter_(reporter) {
    for (const auto& [key, field] : texts) {
        settings_.*field = iniFile_.readString(section, key, {}, SearchSettings::maxTextLength);
    }
    for (const auto& [key, field] : flags) {
        // The field still holds its default here and passes it on as the fallback.
        settings_.*field = iniFile_.readInt(section, key, settings_.*field) != 0;
    }
}

SearchEngine::~SearchEngine() {
    // The ini file is held by reference, so it has to outlive the engine.
    writeSettings();
}

void SearchEngine::writeSettings() const {
    for (const auto& [key, field] : texts) {
        iniFile_.writeString(section, key, settings_.*field);
    }
    for (const auto& [key, field] : flags) {
        iniFile_.writeInt(section, key, settings_.*field);
    }
}

void SearchEngine::setFindText(std::string_view text) {
    // Longer text is cut without notice, at the limit that the constructor also reads by.
    settings_.findText = text.substr(0, SearchSettings::maxTextLength);
}

void SearchEngine::setReplaceText(std::string_view text) {
    settings_.replaceText = text.substr(0, SearchSettings::maxTextLength);
}

bool SearchEngine::find(SearchView& view, bool refresh) {
    LineMatcher matcher(settings_, view.document());
    // When nothing is found, the mark, the cursor and `lastFound_` all stay as they were.
    if (!showNextMatch(view, matcher)) return false;
    view.updateAfterEdit(refresh);
    return true;
}

ReplaceResult SearchEngine::replace(SearchView& view, bool refresh) {
    Document& document = view.document();
    if (document.isReadOnly()) {
        reporter_.refuse(message(Text::DocumentReadOnly));
        return {.refused = true};
    }
    LineMatcher matcher(settings_, document);
    // Text that was found but is no longer marked has to be found again, not stepped over.
    if (lastFound_ && lastFound_->match.length > 0 && !matchCurrent(document, matcher)) {
        // With `lastFound_` gone, forwardStart begins at the cursor itself and not one character
        // on. An empty match is kept, because replaceOne leaves one at the edge of its replacement
        // for the next search to judge by.
        lastFound_.reset();
    }
    const ReplaceResult result =
        settings_.replaceAll ? replaceAll(document, matcher) : replaceOne(view, matcher);
    // Needed after a refusal too, since replaceAll may have moved the cursor to the line that is
    // too long.
    view.updateAfterEdit(refresh);
    return result;
}

/// The last match, if the present settings find it at the same place of the present text.
std::optional<SearchEngine::Found> SearchEngine::matchStillThere(const Document& document,
                                                                 LineMatcher& matcher) const {
    if (!lastFound_ || lastFound_->document != &document) return std::nullopt;
    const auto [_, number, match] = *lastFound_;
    if (number >= document.lineCount()) return std::nullopt;
    // Searches again from the stored offset. No result also counts as different, so this catches
    // text that no longer matches as well as a match that has moved or changed its length.
    if (matcher.matchInLine(document.lineAt(number).text(), match.offset) != match) {
        return std::nullopt;
    }
    return lastFound_;
}

/// The last match, as long as the mark is just that match.
std::optional<SearchEngine::Found> SearchEngine::matchCurrent(const Document& document,
                                                              LineMatcher& matcher) const {
    const auto found = matchStillThere(document, matcher);
    if (!found || document.markType() != MarkType::Column) return std::nullopt;
    if (document.markRange() != blockOf(document, found->line, found->match)) return std::nullopt;
    return found;
}

/// A search goes on one character after the start of the match that the cursor stands on.
int SearchEngine::forwardStart(const Document& document, LineMatcher& matcher) const {
    const TextLine& line = document.cursorLine();
    const auto last = matchStillThere(document, matcher);
    const bool onMatch = last && last->line == document.cursorLineIndex() &&
                         last->match.offset == line.cursorIndex();
    // After a match of "aa" at 0 in "aaa" the search starts at 1, so overlapping matches are
    // found. A cursor past the text is drawn back to its end, where an empty match can still be
    // found. On an empty match at the end the result lies one past the text, and the search goes
    // on in the next line.
    return onMatch ? line.cursorIndex() + 1 : std::min(line.cursorIndex(), line.length());
}

std::optional<SearchEngine::Found> SearchEngine::searchForward(const Document& document,
                                                               LineMatcher& matcher) const {
    int from = forwardStart(document, matcher);
    for (int number = document.cursorLineIndex(); number < document.lineCount(); ++number) {
        if (const auto match = matcher.matchInLine(document.lineAt(number).text(), from)) {
            return Found{&document, number, *match};
        }
        // Only the cursor line is entered midway; the lines after it are searched whole.
        from = 0;
    }
    return std::nullopt;
}

std::optional<SearchEngine::Found> SearchEngine::searchBackward(const Document& document,
                                                                LineMatcher& matcher) const {
    const int cursorLine = document.cursorLineIndex();
    for (int number = std::min(cursorLine, document.lineCount() - 1); number >= 0; --number) {
        const TextLine& line = document.lineAt(number);
        // The limit is not included, so the match under the cursor is left out without a look at
        // `lastFound_`. If the cursor is below the last line, no line equals `cursorLine` and the
        // last one is searched whole.
        const int limit = number == cursorLine ? line.cursorIndex() : pastAnyMatch;
        if (const auto match = matcher.lastBefore(line.text(), limit)) {
            return Found{&document, number, *match};
        }
    }
    return std::nullopt;
}

bool SearchEngine::showNextMatch(SearchView& view, LineMatcher& matcher) {
    Document& document = view.document();
    const auto found =
        settings_.forward ? searchForward(document, matcher) : searchBackward(document, matcher);
    if (!found) return false;
    lastFound_ = found;
    const auto [start, end] = blockOf(document, found->line, found->match);
    view.scrollIntoView(start.column, start.line, end.column - start.column);
    document.clearMark();
    document.gotoLineIndex(found->line, found->match.offset);
    // The mark has to be exactly what blockOf gives, because matchCurrent compares the two to tell
    // whether the match is still the one to replace.
    document.markColumnBlock(start, end);
    return true;
}

ReplaceResult SearchEngine::replaceOne(SearchView& view, LineMatcher& matcher) {
    Document& document = view.document();
    if (!matchCurrent(document, matcher) && !showNextMatch(view, matcher)) return {};
    // Set on both paths: matchCurrent gives nothing without it, and showNextMatch has just stored
    // it.
    const auto [_, number, match] = *lastFound_;
    const std::string textToInsert = matcher.replacementFor(document.lineAt(number).text(), match);
    if (!document.replaceChars(number, match.offset, match.length, textToInsert)) {
        return {.refused = true};
    }

    // The next search starts beyond the replacement, and passes over an empty match at its edge.
    const int edge = match.offset + (settings_.forward ? static_cast<int>(textToInsert.size()) : 0);
    document.clearMark();
    document.gotoLineIndex(number, edge);
    // Replacing "cat" at 4 with "bird" going forward stores index 8 and length 0. forwardStart
    // steps over index 8 only if an empty match is found there; a match with characters differs
    // from the stored one, so it is found next.
    lastFound_->match = {edge, 0};
    return {.count = 1};
}

/// Replaces every match or, when a line has no room for its replacements or memory runs out, none.
/// The cursor is then left at the line that is too long.
ReplaceResult SearchEngine::replaceAll(Document& document, LineMatcher& matcher) {
    const bool forward = settings_.forward;
    int startLine = document.cursorLineIndex();
    int startIndex =
        forward ? forwardStart(document, matcher) : document.cursorLine().cursorIndex();
    if (const auto marked = matchCurrent(document, matcher)) {
        startLine = marked->line;
        // The marked match itself has to be included. For one at 5, forwards starts at 5, where
        // forwardStart would give 6, and backwards takes 6 as its limit, which is not included.
        startIndex = marked->match.offset + (forward ? 0 : 1);
    }

    const Document::BulkOperation bulk(document);
    int count = 0;
    std::optional<Found> tooLong;  ///< The first match of that line.
    const bool replaced = document.undoManager().allOrNothing([&] {
        for (int number = forward ? startLine : std::min(startLine, document.lineCount() - 1);
             number >= 0 && number < document.lineCount(); number += forward ? 1 : -1) {
            const int from = number == startLine && forward ? startIndex : 0;
            const int limit = number == startLine && !forward ? startIndex : pastAnyMatch;
            // The direction sets the order of the lines and the side of the start that counts;
            // within a line the matches are gathered from left to right either way.
            const auto matches = matcher.allBetween(document.lineAt(number).text(), from, limit);
            if (matches.empty()) continue;
            // Reached only on a line with matches, so the mark survives when there is nothing to
            // replace.
            document.clearMark();
            const TextLine& line = document.lineAt(number);
            const auto [start, length, text] = replacementIn(line.text(), matches, matcher);
            // Checked ahead of replaceChars so that this function can give its own message and
            // knows where to put the cursor. A line of 1020 that loses 3 characters and gains 10
            // would come to 1027, over the 1024 allowed.
            if (line.length() - length + static_cast<int>(text.size()) > TextLine::maxLength) {
                tooLong = Found{&document, number, matches.front()};
                return false;
            }
            if (!document.replaceChars(number, start, length, text)) return false;
            count += static_cast<int>(matches.size());
        }
        return true;
    });
    // Cleared after success and failure alike, so that the next forward search starts at the
    // cursor itself.
    lastFound_.reset();
    if (replaced) return {.count = count};
    if (tooLong) {
        document.clearMark();
        // The offset comes from a line that had not been changed yet, so it still fits once the
        // others are put back.
        document.gotoLineIndex(tooLong->line, tooLong->match.offset);
        reporter_.refuse(message(Text::NothingReplaced, std::to_string(TextLine::maxLength)));
    }
    return {.refused = true};
}

}  // namespace kelm
