/*
 * Checks a document window's titles, saving, closing and printing against real files in a scratch
 * directory. Tests open a text through the fixture, type into it or mark it, and then compare what
 * the window reports with what is on disk. Printing goes to a tiny page that collects its rows as
 * text, so page breaks and wrapped lines can be read straight from the expected strings.
 */
#include <gmock/gmock.h>

#include "foundation/message_buffer.h"
#include "support/dialog_driver.h"
#include "view/view_fixture.h"

namespace kelm {
namespace {

using testing::ElementsAre;

/// Three rows of five columns; the rows printed are kept with '|' after each.
struct SmallPage : PrintPage {
    int linesPerPage() const override { return 3; }
    int columns() const override { return 5; }
    void printRow(int, std::string_view text) override { rows.append(text).append("|"); }

    std::string rows;
};

struct DocumentWindowTest : ViewFixture {
    // Returns one string for each printed page. With both page numbers 0 the whole document is
    // printed; when preparePrintRange() returns false the result is empty.
    std::vector<std::string> print(int fromPage = 0, int toPage = 0, bool selectionOnly = false) {
        SmallPage page;
        PrintPageInfo info{page, fromPage, toPage, selectionOnly};
        std::vector<std::string> pages;
        for (bool more = window->preparePrintRange(info); more;) {
            more = window->printPage(info);
            // Taking the rows out empties the page for the next round, so no page repeats the rows
            // before it.
            pages.push_back(std::exchange(page.rows, {}));
        }
        return pages;
    }

    DialogDriver driver;
};

TEST_F(DocumentWindowTest, TheTitleFollowsNameAndChanges) {
    open("text\n", "Mixed Case.C");
    EXPECT_EQ(window->title(), home.path("Mixed Case.C"));
    desktop.type("x");
    // Typing alone is not expected to refresh the title; the later calls that change the name or
    // its form do so themselves.
    window->updateTitle();
    EXPECT_EQ(window->title(), home.path("Mixed Case.C*"));
    window->setFullPathTitle(false);
    EXPECT_EQ(window->title(), "Mixed Case.C*");
    EXPECT_TRUE(window->saveAs(home.path("Other.c")));
    EXPECT_EQ(window->title(), "Other.c");
    EXPECT_EQ(home.read("Other.c"), "xtext\n");
}

TEST_F(DocumentWindowTest, AFailedSaveAsLeavesAnUntitledDocumentUntitled) {
    open("");
    window->newFile();
    desktop.type("x");
    // The directory does not exist, so the write fails. The name must stay unset and the text
    // modified, or the user could lose it unasked.
    EXPECT_FALSE(window->saveAs(home.path("missing/a.c")));
    EXPECT_FALSE(window->hasFileName());
    EXPECT_EQ(window->fileName(), "untitled.txt");
    EXPECT_TRUE(document().isModified());
}

TEST_F(DocumentWindowTest, SaysWhenAFileIsMissingOrBinary) {
    // The explicit length carries the NUL into the file; a plain literal would end at "a".
    open(std::string("a\0b\n", 4));
    EXPECT_EQ(reporter.last(), message(Text::NulsReplaced));
    EXPECT_FALSE(window->openFile(home.path("new.c")));
    EXPECT_FALSE(window->hasFileName());
    // The path asked for is still shown, even though the document does not count as having a file.
    EXPECT_EQ(window->fileName(), home.path("new.c"));
}

TEST_F(DocumentWindowTest, ClosingAsksAboutChanges) {
    const struct {
        Answer answer;
        bool staysOpen;
        std::string_view onDisk;
    } cases[] = {
        {Answer::No, false, "a\n"}, {Answer::Yes, false, "xa\n"}, {Answer::Cancel, true, "a\n"}};
    for (const auto& [answer, staysOpen, onDisk] : cases) {
        open("a\n");
        desktop.type("x");
        // The reference turns empty once the window is destroyed, whereas the fixture's plain
        // pointer would dangle until the next open().
        const WeakRef<DocumentWindow> closing(window);
        driver.expectMessage(answer);
        desktop.requestClose(*window);
        EXPECT_EQ(static_cast<bool>(closing), staysOpen);
        EXPECT_EQ(home.read("Main.c"), onDisk);
    }
}

TEST_F(DocumentWindowTest, PrintsEveryCharacterOnceOnPagesThatKeepTheirNumbers) {
    configuration.printFilter = false;
    open("12345\nabcdefghijklmnopq\n\nx\tyz\nend\n");
    // The 17 letters wrap into rows of 5, 5, 5 and 2, and the blank line takes a row of its own.
    // The tab after x fills up to column 4, so y ends that row and z starts another.
    EXPECT_THAT(print(), ElementsAre("12345|abcde|fghij|", "klmno|pq||", "x   y|z|end|"));
    EXPECT_THAT(print(2, 2), ElementsAre("klmno|pq||"));
    // A range running past the last page stops there, and one that starts beyond it prints
    // nothing.
    EXPECT_THAT(print(3, 9), ElementsAre("x   y|z|end|"));
    EXPECT_THAT(print(4, 9), ElementsAre());
}

TEST_F(DocumentWindowTest, PrintsTheMarkedLinesThroughTheFilter) {
    open("one\nt\two\nth\fe\n");
    EXPECT_THAT(print(0, 0, true), ElementsAre());
    mark(MarkType::Stream, {2, 1}, {0, 3});
    EXPECT_THAT(print(0, 0, true), ElementsAre("t wo|th e|"));
}

}  // namespace
}  // namespace kelm
