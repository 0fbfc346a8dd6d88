#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kelm {

struct HelpPage {
    QString title;
    QString html;

    bool operator==(const HelpPage&) const = default;
};

/// The pages of a help file, cut from the single HTML file that Halibut makes of the same source.
/// Each heading with an anchor begins a topic, and the topic "Index" lists the keywords.
class HelpBook {
public:
    explicit HelpBook(QString html);

    const QString& title() const { return title_; }

    /// What precedes the first topic.
    HelpPage contents() const;

    /// The topic that holds the anchor, with its sub-topics.
    std::optional<HelpPage> pageAt(const QString& anchor) const;

    /// The topic of that keyword, or of the only one that begins so; else a list to choose from.
    HelpPage lookUp(const QString& start) const;

private:
    struct Topic {
        int level;
        int start;
        QString anchor;
        QString title;
    };

    struct Keyword {
        QString text;
        QString anchor;
    };

    void findTopics();
    void findKeywords();

    /// Gives each link that says "section 1.2" the title of its topic instead.
    QString withTitledLinks(QString html) const;

    HelpPage listOf(const std::vector<Keyword>& keywords) const;

    QString html_;
    QString title_;
    std::vector<Topic> topics_;
    std::vector<Keyword> keywords_;
};

}  // namespace kelm
