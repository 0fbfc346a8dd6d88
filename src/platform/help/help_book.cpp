/*
 * Cuts one HTML text into topics and keywords with regular expressions, once, in the constructor.
 * A topic keeps the offset of its heading, and its page is sliced out of the text only when asked
 * for. Anchors lead to topics through those offsets, and keywords lead to anchors. Keywords are
 * read from a page of the book itself, so the topics must be found first.
 */
#include "platform/help/help_book.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace kelm {
namespace {

constexpr QLatin1StringView indexAnchor("Index");

QString plainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

}  // namespace

HelpBook::HelpBook(QString html) : html_(std::move(html)) {
    title_ = plainText(QRegularExpression("<title>(.*?)</title>").match(html_).captured(1));
    findTopics();
    findKeywords();
}

// Matches come in text order, so the starts ascend, as the binary search in pageAt needs. The \1
// makes the closing tag have the level of the opening one.
void HelpBook::findTopics() {
    const QRegularExpression heading(R"re(<h([1-6])><a name="([^"]+)"></a>(.*?)</h\1>)re");
    for (const QRegularExpressionMatch& match : heading.globalMatch(html_)) {
        topics_.push_back({match.captured(1).toInt(), static_cast<int>(match.capturedStart()),
                           match.captured(2), plainText(match.captured(3))});
    }
}

void HelpBook::findKeywords() {
    const QRegularExpression entry("^(.*?): (<a href=.*)$", QRegularExpression::MultilineOption);
    const QRegularExpression link(R"re(href="#([^"]+)")re");
    // Without an index topic this is empty, and the book has no keywords.
    const QString index = pageAt(indexAnchor).value_or(HelpPage()).html;
    for (const QRegularExpressionMatch& line : entry.globalMatch(index)) {
        const QString text = plainText(line.captured(1));
        const QString links = line.captured(2);
        for (const QRegularExpressionMatch& target : link.globalMatch(links)) {
            // A line with several links gives one keyword for each. Targets that have no page are
            // dropped here, which is why lookUp and listOf dereference pageAt unchecked.
            if (pageAt(target.captured(1))) keywords_.push_back({text, target.captured(1)});
        }
    }
}

HelpPage HelpBook::contents() const {
    return {"Contents",
            withTitledLinks(topics_.empty() ? html_ : html_.left(topics_.front().start))};
}

std::optional<HelpPage> HelpBook::pageAt(const QString& anchor) const {
    // The closing quote keeps the anchor "copy" from matching "copying".
    const auto position = html_.indexOf("<a name=\"" + anchor + '"');
    if (position < 0) return std::nullopt;
    // Finds the first topic that starts after the anchor; the one before it holds the anchor. With
    // starts at 100, 250 and 400, position 300 gives the topic at 250.
    const auto after = std::ranges::upper_bound(topics_, position, {}, &Topic::start);
    if (after == topics_.begin()) return contents();

    const Topic& topic = *std::prev(after);
    // Deeper headings stay in the page: a level 2 topic followed by levels 3, 3 and 2 ends at the
    // last of these.
    const auto next = std::find_if(after, topics_.end(),
                                   [&](const Topic& other) { return other.level <= topic.level; });
    const auto end = next == topics_.end() ? html_.size() : next->start;
    return HelpPage{topic.title, withTitledLinks(html_.mid(topic.start, end - topic.start))};
}

QString HelpBook::withTitledLinks(QString html) const {
    static const QRegularExpression link(R"re((<a href="#([^"]+)">)section [0-9.]+</a>)re");
    // The matches are read from this copy while html changes length. Each replacement covers all
    // equal links at once, so a later equal match finds nothing left to replace.
    const QString original = html;
    for (const QRegularExpressionMatch& match : link.globalMatch(original)) {
        const auto topic = std::ranges::find(topics_, match.captured(2), &Topic::anchor);
        if (topic == topics_.end()) continue;
        html.replace(match.captured(), match.captured(1) + topic->title.toHtmlEscaped() + "</a>");
    }
    return html;
}

HelpPage HelpBook::lookUp(const QString& start) const {
    std::vector<Keyword> beginning;
    std::vector<Keyword> whole;
    for (const Keyword& keyword : keywords_) {
        if (!keyword.text.startsWith(start, Qt::CaseInsensitive)) continue;
        beginning.push_back(keyword);
        // The text begins with start, so equal length means the whole keyword matches, in any
        // case.
        if (keyword.text.size() == start.size()) whole.push_back(keyword);
    }
    if (beginning.empty()) {
        return {"Keywords", "<p>No keyword begins with '" + start.toHtmlEscaped() + "'.</p>"};
    }
    // A single whole match wins over longer keywords: "copy" opens its topic even if "copy as"
    // exists. Two whole matches give the list, and an empty start lists every keyword.
    if (whole.size() == 1) return *pageAt(whole.front().anchor);
    return beginning.size() == 1 ? *pageAt(beginning.front().anchor) : listOf(beginning);
}

HelpPage HelpBook::listOf(const std::vector<Keyword>& keywords) const {
    QString rows;
    for (const auto& [text, anchor] : keywords) {
        rows += QString("<tr><td>%1&nbsp;&nbsp;</td><td><a href=\"#%2\">%3</a></td></tr>")
                    .arg(text.toHtmlEscaped(), anchor, pageAt(anchor)->title.toHtmlEscaped());
    }
    return {"Keywords", "<h2>Keywords</h2><table>" + rows + "</table>"};
}

}  // namespace kelm
