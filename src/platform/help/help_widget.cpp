/*
 * Runs the help window: it loads a book, turns buttons, links and keywords into pages, and keeps
 * the pages visited. A request ends in goTo, which adds to visits_, and showLatest draws the last
 * entry. Loading empties visits_, so open must be followed by one of the show calls. When the file
 * has no pages, book_ is empty and missingPages supplies the page instead.
 */
#include "platform/help/help_widget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>

#include "platform/graphics/font_peer.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

constexpr QSize initialSize(640, 620);
constexpr int windowMargin = 6;
constexpr int pageMargin = 12;
constexpr int pagePoints = 10;

QString pageStyle() {
    // The style names the family that toQt picks for Courier, so code on a page has the same face
    // as the program's own Courier text.
    const QString fixedFace = toQt(FontDescription::ofPoints("Courier", pagePoints)).family();
    return QString(
               "a { color: #006000 } h1, h2, h3 { color: #000080 } dt { font-weight: 600 }"
               "dd { margin-bottom: 5px } pre { margin-left: 30px }"
               "code, pre { font-family: '%1' }")
        .arg(fixedFace);
}

// The dot stays in place, since the extension is taken off without it: "guide.hlp" becomes
// "guide.html".
std::string pagesPathOf(std::string_view helpFile) {
    helpFile.remove_suffix(extensionOf(helpFile).size());
    return std::string(helpFile) + "html";
}

}  // namespace

HelpWidget::HelpWidget() {
    layOut();
    // Each side is capped by itself: with 1366 by 600 available, the window gets 640 by 600.
    resize(initialSize.boundedTo(screen()->availableSize()));

    // A page is only a slice of the book, so the browser cannot follow links by itself. It still
    // reports the click, and showAnchor finds the page.
    browser_->setOpenLinks(false);
    browser_->setFont(toQt(FontDescription::ofPoints("Helv", pagePoints)));
    browser_->document()->setDocumentMargin(pageMargin);
    // The style sheet applies to HTML set afterwards, so it must be in place before the first
    // page.
    browser_->document()->setDefaultStyleSheet(pageStyle());

    connect(contents_, &QPushButton::clicked, this, &HelpWidget::showContents);
    connect(index_, &QPushButton::clicked, this, [this] { showKeyword({}); });
    connect(back_, &QPushButton::clicked, this, &HelpWidget::goBack);
    connect(keyword_, &QLineEdit::returnPressed, this,
            [this] { showKeyword(keyword_->text().trimmed()); });
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Links without a fragment do nothing.
        if (link.hasFragment()) showAnchor(link.fragment());
    });
}

// The controls are created without a parent; putting them in the layout of this widget makes it
// their owner.
void HelpWidget::layOut() {
    auto* label = new QLabel("&Keyword:");
    label->setBuddy(keyword_);

    auto* row = new QHBoxLayout;
    for (QPushButton* button : {contents_, index_, back_}) {
        row->addWidget(button);
    }
    row->addSpacing(pageMargin);
    row->addWidget(label);
    row->addWidget(keyword_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    column->addLayout(row);
    column->addWidget(browser_);
}

void HelpWidget::open(std::string_view helpFile) {
    // A window that was closed loads its file again, which picks up changed pages and starts a new
    // history. While it is visible, the same file keeps its history.
    if (helpFile != helpFile_ || !isVisible()) load(helpFile);
    // Must come before activateWindow, after which the caller is no longer the active window. If
    // help is already active, the earlier caller is kept.
    if (!isActiveWindow()) caller_ = QApplication::activeWindow();
    keyword_->clear();
    // Calling show alone would leave a minimized window minimized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWidget::load(std::string_view helpFile) {
    helpFile_ = helpFile;
    visits_.clear();
    book_.reset();
    const std::string path = pagesPathOf(helpFile);
    if (const auto html = isRegularFile(path) ? readFile(path) : std::nullopt) {
        book_.emplace(displayToQt(*html));
    }
    // The Back button is left out because showLatest sets it from the number of visits.
    for (QWidget* control : std::initializer_list<QWidget*>{contents_, index_, keyword_}) {
        control->setEnabled(book_.has_value());
    }
}

void HelpWidget::showContents() {
    goTo(book_ ? book_->contents() : missingPages());
}

void HelpWidget::showAnchor(const QString& anchor) {
    const HelpPage noTopic{"No Topic",
                           "<p>There is no topic '" + anchor.toHtmlEscaped() + "'.</p>"};
    goTo(book_ ? book_->pageAt(anchor).value_or(noTopic) : missingPages());
}

void HelpWidget::showKeyword(const QString& keyword) {
    // The Index button passes an empty keyword, which clears the field and lists all keywords.
    keyword_->setText(keyword);
    goTo(book_ ? book_->lookUp(keyword) : missingPages(keyword));
}

HelpPage HelpWidget::missingPages(const QString& keyword) const {
    const QString file = displayToQt(helpFile_).toHtmlEscaped();
    const QString pages = displayToQt(fileNameOf(pagesPathOf(helpFile_))).toHtmlEscaped();
    const QString found = keyword.isEmpty()
                              ? QString("<p>The help file is %1.</p>").arg(file)
                              : QString("<p>The keyword '%1' is in the help file %2.</p>")
                                    .arg(keyword.toHtmlEscaped(), file);
    return {
        "No Pages",
        found + QString("<p>Its pages cannot be shown: there is no %1 beside it.</p>").arg(pages)};
}

void HelpWidget::goTo(HelpPage page) {
    // The position belongs to the page being left, so it is stored before another page is added or
    // drawn.
    if (!visits_.empty()) visits_.back().scrollPosition = browser_->verticalScrollBar()->value();
    // Showing the same page again adds no visit; otherwise Back would seem to do nothing.
    if (visits_.empty() || visits_.back().page != page) visits_.push_back({std::move(page)});
    showLatest();
}

// Needs at least two visits, since showLatest reads the last one left. The button is disabled when
// there is only one.
void HelpWidget::goBack() {
    visits_.pop_back();
    showLatest();
    // Comes after showLatest, because setting the HTML discards the old scroll position.
    browser_->verticalScrollBar()->setValue(visits_.back().scrollPosition);
}

void HelpWidget::showLatest() {
    const HelpPage& page = visits_.back().page;
    const bool titled = book_ && !book_->title().isEmpty();
    setWindowTitle(page.title + " - " +
                   (titled ? book_->title() : displayToQt(fileNameOf(helpFile_))));
    browser_->setHtml(page.html);
    browser_->setFocus();
    back_->setEnabled(visits_.size() > 1);
}

void HelpWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void HelpWidget::closeEvent(QCloseEvent*) {
    // The pointer turns null if the caller has been destroyed, and a hidden caller is left alone.
    if (caller_ && caller_->isVisible()) caller_->activateWindow();
}

}  // namespace kelm
