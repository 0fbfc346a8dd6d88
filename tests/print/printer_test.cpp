/*
 * Prints small documents to a PDF through the print command and reads the result back as text, one
 * string per page, so that order, ranges, copies and page breaks can be compared exactly. The
 * fixture queues the answer to the print dialog before it runs the command, and pdftotext turns
 * the file into pages. The last tests check that a failed, refused or cancelled print leaves the
 * target alone.
 */
#include "print/printer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <numeric>
#include <sstream>

#include "foundation/message_buffer.h"
#include "platform/system/file_system.h"
#include "platform/system/shell_quoting.h"
#include "resources/dialogs/print_dialogs.h"
#include "support/editor_fixture.h"
#include "support/file_size_limit.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using Pages = std::vector<std::string>;

/// Lines of very different lengths, some of them several rows long. No two pages look alike.
std::string unevenLines(int count) {
    std::string text;
    for (int number = 0; number < count; ++number) {
        for (int word = 0; word <= number * 7 % 40; ++word) {
            text += "w" + std::to_string(number) + "." + std::to_string(word) + " ";
        }
        text += '\n';
    }
    return text;
}

std::string withoutSpace(std::string text) {
    // The parameter is unsigned because std::isspace is undefined for negative values, which bytes
    // such as 0xE9 would be as a signed char.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    return text;
}

/// Has pages without end, and presses Cancel while it prints the third.
struct CancellingWindow : MdiChildBase {
    CancellingWindow(FrameWindow& frame, Reporter& reporter, DialogDriver& dialogs)
        : MdiChildBase(frame, "Endless", WindowKind::StandardOutput, reporter), dialogs(dialogs) {}

    bool printPage(PrintPageInfo&) override {
        // True promises a further page, also after Cancel, so it is up to the printer to stop
        // asking.
        if (++pages < 3) return true;
        DialogUser user = dialogs.find("Print").value();
        EXPECT_TRUE(user.isVisible(PrintAbortControl::Title));
        EXPECT_EQ(user.text(PrintAbortControl::Title), "Endless");
        EXPECT_EQ(user.text(PrintAbortControl::Device), "on the PDF Printer");
        user.cancel();
        return true;
    }

    DialogDriver& dialogs;
    int pages = 0;
};

struct PrinterTest : EditorFixture {
    void print(PrintAnswer answer = {}) {
        // Overrides whatever file the caller named, since printedPages() reads this one.
        answer.file = pdf;
        dialogs.expectPrintDialog(answer);
        run(Command::FilePrint);
    }

    /// The text of each page of the file, without blanks and line ends.
    Pages printedPages() {
        const std::string command =
            "pdftotext -layout " + quoteForShell(pdf) + " " + quoteForShell(home.path("text"));
        EXPECT_EQ(std::system(command.c_str()), 0);
        Pages pages;
        std::istringstream text(home.read("text"));
        // pdftotext ends a page with a form feed, so a blank page yields an empty string, while
        // nothing is added after the last form feed.
        for (std::string page; std::getline(text, page, '\f');) {
            pages.push_back(withoutSpace(page));
        }
        return pages;
    }

    const std::string pdf = work.path("out.pdf");
};

TEST_F(PrinterTest, EveryCharacterIsPrintedOnceAndInOrder) {
    const std::string text = unevenLines(120);
    // The document holds é and € as the single bytes E9 and 80; pdftotext gives them back in
    // UTF-8, as the expected text has them.
    open("a.txt", text + "\tcaf\xE9 \x80\n");
    print();

    const Pages pages = printedPages();
    EXPECT_GT(pages.size(), 3u);
    EXPECT_EQ(std::accumulate(pages.begin(), pages.end(), std::string()),
              withoutSpace(text) + "café€");
    EXPECT_FALSE(dialogs.find("Print"));
}

TEST_F(PrinterTest, CopiesOfARangeAreThosePagesOfTheWholeInOneFile) {
    open("a.txt", unevenLines(120));
    print();
    const Pages whole = printedPages();
    ASSERT_GT(whole.size(), 3u);

    print({.fromPage = 2, .toPage = 3, .copies = 2});
    // The copies are collated: pages 2, 3, 2, 3 and not 2, 2, 3, 3. Page 2 is whole[1].
    EXPECT_THAT(printedPages(), ElementsAre(whole[1], whole[2], whole[1], whole[2]));
}

TEST_F(PrinterTest, NoBlankPageFollowsAFullOne) {
    open("many.txt", [] {
        std::string text;
        // This makes 200 lines of one letter. They must overflow the first page, or it would not
        // be a full one.
        while (text.size() < 400) {
            text += "x\n";
        }
        return text;
    }());
    print();
    const std::string fullPage = printedPages().front();

    // One line for each letter found on the full page gives a document of exactly as many rows as
    // a page holds, ending in a line break that must not start another page.
    std::string text;
    for (const char character : fullPage) {
        text += {character, '\n'};
    }
    open("full.txt", text);
    print();
    EXPECT_THAT(printedPages(), ElementsAre(fullPage));
}

TEST_F(PrinterTest, MarkedLinesAreProposed) {
    openWithCursor("one\n|two\nthree\nfour");
    run(Command::MarkLineSet);
    run(Command::MoveLineDown);
    print();
    // The default answer changes nothing in the dialog, so the mark over lines two and three is
    // what gets printed.
    EXPECT_THAT(printedPages(), ElementsAre("twothree"));
}

TEST_F(PrinterTest, TheDialogIsCentredOnTheFrameAtItsFinalSize) {
    open("a.txt", "text\n");
    Rect dialog;
    print({.placement = &dialog});
    const Rect owner = frame().screenRect();
    // Halving whole pixels rounds, hence the tolerance of 2.
    EXPECT_NEAR(dialog.left + dialog.width() / 2, owner.left + owner.width() / 2, 2);
    EXPECT_NEAR(dialog.top + dialog.height() / 2, owner.top + owner.height() / 2, 2);
}

TEST_F(PrinterTest, SetupHoldsForOnePrint) {
    open("a.txt", unevenLines(120));
    print();
    const Pages upright = printedPages();

    dialogs.expectLandscapeSetup();
    run(Command::FilePrintSetup);
    print();
    EXPECT_NE(printedPages(), upright);
    print();
    EXPECT_EQ(printedPages(), upright);
}

TEST_F(PrinterTest, FailuresAreReportedAndLeaveTheOldFile) {
    const std::string name = open("a.txt", "text\n").fileName();
    work.write("out.pdf", "old");
    // The limit makes writing the PDF fail in the first round. In the second, the range starts at
    // page 2 of a document of one page, so there is nothing to print.
    const FileSizeLimit limit(1000);
    for (const auto& [fromPage, reason] : {std::pair(1, "Error encountered during printing."),
                                           {2, "There is no text on the chosen pages."}}) {
        dialogs.expectPrintDialog({.file = pdf, .fromPage = fromPage, .toPage = 9});
        dialogs.expectMessage();
        run(Command::FilePrint);
        EXPECT_EQ(dialogs.messages.back().caption, "Print Error");
        EXPECT_EQ(dialogs.messages.back().text, "'" + name + "' not printed. " + reason);
        EXPECT_EQ(work.read("out.pdf"), "old");
    }
}

TEST_F(PrinterTest, NothingIsPrintedIntoAPipe) {
    const std::string name = open("a.txt", "text\n").fileName();
    mkfifo(pdf.c_str(), 0600);
    // Someone holds the pipe open without reading: a write would go into it, or wait for good.
    const int reader = ::open(pdf.c_str(), O_RDONLY | O_NONBLOCK);
    dialogs.expectPrintDialog({.file = pdf});
    dialogs.expectMessage();
    run(Command::FilePrint);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text,
              "'" + name + "' not printed. " +
                  message(Text::NotARegularFile, pdf, textOf(Text::KindPipe)));
    char byte;
    // 0 means that no writer has the pipe open, -1 that one has but wrote nothing; 1 would be a
    // byte of the print.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
}

TEST_F(PrinterTest, CancelStopsAfterThePageWithoutAFileOrAMessage) {
    auto& window = frame().createChild<CancellingWindow>(frame().statusBar(), dialogs);
    Printer printer({frame(), configuration(), frame().statusBar()});
    dialogs.expectPrintDialog({.file = pdf, .copies = 2});

    // Called directly and not through the command, because the result is checked too. Three pages
    // in all show that the second copy was not begun either.
    EXPECT_FALSE(printer.print({window, "Endless"}));
    EXPECT_EQ(window.pages, 3);
    EXPECT_FALSE(fileExists(pdf));
}

}  // namespace
}  // namespace kelm
