#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help/help_book.h"

namespace kelm {

/// The help viewer's window: a row of buttons and a keyword field above one page.
class HelpWidget : public QWidget {
public:
    HelpWidget();

    /// Comes to the front, and makes this the file that the other calls look in.
    void open(std::string_view helpFile);

    void showContents();
    void showAnchor(const QString& anchor);
    void showKeyword(const QString& keyword);

    QString pageText() const { return browser_->toPlainText(); }

private:
    struct Visit {
        HelpPage page;
        int scrollPosition = 0;
    };

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void layOut();
    void load(std::string_view helpFile);
    void goTo(HelpPage page);
    void goBack();
    void showLatest();

    /// Stands in for every page of a file that has no HTML beside it.
    HelpPage missingPages(const QString& keyword = {}) const;

    QPushButton* contents_ = new QPushButton("&Contents");
    QPushButton* index_ = new QPushButton("&Index");
    QPushButton* back_ = new QPushButton("&Back");
    QLineEdit* keyword_ = new QLineEdit;
    QTextBrowser* browser_ = new QTextBrowser;

    std::string helpFile_;
    std::optional<HelpBook> book_;
    std::vector<Visit> visits_;  ///< The last one shows.
    QPointer<QWidget> caller_;   ///< Gets the keyboard back.
};

}  // namespace kelm
