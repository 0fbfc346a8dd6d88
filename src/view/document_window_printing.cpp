/*
 * Turns document text into printed rows, with PrintPageInfo as the one record of progress.
 * `preparePrintRange` has to run first for a copy, because `printPage` carries on from the line
 * and column it finds there. Both advance through `takePrintRow`, so skipped pages break lines
 * just where printed ones do.
 */
#include "view/document_window.h"

#include <algorithm>

#include "foundation/configuration.h"
#include "platform/window/application.h"

namespace kelm {
namespace {

constexpr int rowsBetweenPumps = 10;

bool isControl(char character) {
    // Where char is signed, bytes above 0x7F are negative and would pass for controls without the
    // cast.
    return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

/// A line with one character for each cell that it takes on paper.
std::string printedText(const Document& document, int number, bool filter) {
    std::string cells;
    for (const char character : document.lineAt(number).text()) {
        if (filter && isControl(character)) {
            cells += ' ';
        } else if (character == '\t') {
            // Each character so far has filled one cell, so the size is also the current column.
            cells.resize(document.nextTabStop(static_cast<int>(cells.size())), ' ');
        } else {
            cells += character;
        }
    }
    return cells;
}

// A `toPage` of 0 sets no limit. With no columns, `nextColumn` would stand still on a line with
// text.
bool hasRowsLeft(const PrintPageInfo& info) {
    return info.nextLine < info.endLine && (info.toPage == 0 || info.nextPage <= info.toPage) &&
           info.page.linesPerPage() > 0 && info.page.columns() > 0;
}

}  // namespace

bool DocumentWindow::preparePrintRange(PrintPageInfo& info) {
    info.nextLine = 0;
    info.nextColumn = 0;
    info.endLine = document().lineCount();
    info.nextPage = 1;
    if (info.selectionOnly) {
        if (!document().hasMark()) return false;
        info.nextLine = document().markLines().first;
        // The mark's last line is inclusive, `endLine` exclusive.
        info.endLine = std::min(info.endLine, document().markLines().last + 1);
    }
    // Long lines take several rows, so only laying out the pages before it finds a page's start.
    for (; info.nextPage < info.fromPage && hasRowsLeft(info); ++info.nextPage) {
        for (int row = 0; row < info.page.linesPerPage(); ++row) {
            takePrintRow(info);
        }
    }
    return hasRowsLeft(info);
}

bool DocumentWindow::printPage(PrintPageInfo& info) {
    for (int row = 0; row < info.page.linesPerPage() && hasRowsLeft(info); ++row) {
        info.page.printRow(row, takePrintRow(info));
        if ((row + 1) % rowsBetweenPumps == 0) pumpWaitingMessages();
    }
    ++info.nextPage;
    return hasRowsLeft(info);
}

// With 80 columns, a line of 200 cells gives rows from 0, 80 and 160. One of 160 gives two rows,
// and an empty line still gives one blank row.
std::string DocumentWindow::takePrintRow(PrintPageInfo& info) const {
    const std::string text =
        printedText(document(), info.nextLine, context_.configuration.printFilter);
    const int length = static_cast<int>(text.size());
    std::string row = text.substr(std::min(info.nextColumn, length), info.page.columns());
    info.nextColumn += info.page.columns();
    if (info.nextColumn >= length) {
        info.nextColumn = 0;
        ++info.nextLine;
    }
    return row;
}

}  // namespace kelm
